#pragma once

#include <QTranslator>

// The interface catalogue's translator, which lays each text out in the
// interface language's reading direction. Qt takes a paragraph's direction
// from its first strong character, so in a right-to-left language a text
// that starts with a Latin word or a placeholder ("VPN ...", "%1 ...") would
// read left to right, its words out of order. Here such a text starts with
// a right-to-left mark, and what is filled in or quoted (placeholders,
// addresses) is isolated, so a name or an address keeps its own order
// without reordering the sentence around it. Left-to-right languages pass
// through unchanged.
class DirectionalTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit DirectionalTranslator(QObject *parent = nullptr);

    void setRightToLeft(bool rightToLeft);
    bool isRightToLeft() const { return m_rightToLeft; }

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;

    // The form given to a right-to-left text; a text without right-to-left
    // letters (a URL, a name kept in Latin letters) stays as it is.
    static QString rightToLeftForm(const QString &text);

private:
    bool m_rightToLeft = false;
};
