#pragma once

#include <QString>
#include <QValidator>

// Puts the public-host rule (fieldChecks::checkPublicHost) on a QML text
// field, so the field's acceptableInput is the editor's verdict: Acceptable
// for an empty text or a host other devices can reach, Intermediate for
// anything else. Never Invalid: the text stays as typed or pasted, and the
// page says what is wrong instead of dropping keystrokes.
class PublicHostInputValidator : public QValidator
{
    Q_OBJECT

public:
    explicit PublicHostInputValidator(QObject *parent = nullptr);

    // Never touches the text or the cursor.
    State validate(QString &input, int &pos) const override;
};
