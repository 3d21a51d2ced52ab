#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace corvane {
struct XrayServerConfig;
struct XrayXPaddingConfig;
} // namespace corvane

// Reading Xray's own JSON (and the spellings of older configurations) back
// into stored settings. Internal to the Xray configuration model; exposed in
// a header so the readers can be tested one by one.
namespace corvane::xrayJsonReading {

// Reads one "streamSettings" object into the settings. Only the sections of
// the security and transport it names are read; other members keep their values.
void applyStreamSettingsFromJson(const QJsonObject &stream, XrayServerConfig &settings);

// A range as Xray may write it: "min-max" text, a single number, or
// {"from": a, "to": b}. Leaves both texts unchanged when there is nothing to read.
void parseIntRange(const QJsonValue &value, QString &lower, QString &upper);

// The padding keys of one object, in the stored spellings.
void readPaddingFromObject(const QJsonObject &object, XrayXPaddingConfig &padding);

// A whole JSON number as decimal text; "0" for anything else, numeric text included.
QString wholeNumberText(const QJsonValue &value);

} // namespace corvane::xrayJsonReading
