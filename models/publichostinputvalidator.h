#pragma once

#include <QString>
#include <QValidator>

// Whether a partly typed public host (host name, IPv4 or IPv6 address) may
// stand in its field: true for every prefix of a usable host, false once no
// further keystroke could make the text one. Whether the finished text is a
// valid host is decided by the editors' isValidPublicHost.
bool mtproxyPublicHostInputAllowed(const QString &text);

// Puts that rule on a QML text field: an edit the rule refuses is refused,
// any other is kept as typed.
class PublicHostInputValidator : public QValidator
{
    Q_OBJECT

public:
    explicit PublicHostInputValidator(QObject *parent = nullptr);

    // Acceptable or Invalid only; never touches the text or the cursor.
    State validate(QString &input, int &pos) const override;
};
