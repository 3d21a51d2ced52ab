pragma Singleton

import QtQuick

// The one way a page asks the user a question: the window listens and shows
// its question sheet.
QtObject {
    signal questionRequested(string headerText, string descriptionText, string yesButtonText,
                             string noButtonText, var yesButtonFunction, var noButtonFunction)

    function askQuestion(headerText, descriptionText, yesButtonText, noButtonText, yesButtonFunction,
                         noButtonFunction) {
        questionRequested(headerText, descriptionText, yesButtonText, noButtonText, yesButtonFunction,
                          noButtonFunction)
    }

    // The first contact with an SSH server: the key it showed, for the user to
    // compare before anything is sent to it.
    function askServerKey(fingerprint, keyType, keyFile, trustFunction, cancelFunction) {
        askQuestion(qsTr("Is this your server?"),
                    keyFile === ""
                    ? qsTr("The server identifies itself with a %1 key, fingerprint\n%2\nCompare it with the one the server shows. Continue only if they match.").arg(keyType).arg(fingerprint)
                    : qsTr("The server identifies itself with its %1 key, fingerprint\n%2\nCompare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.").arg(keyType).arg(fingerprint).arg(keyFile),
                    qsTr("Trust and continue"), qsTr("Cancel"), trustFunction, cancelFunction)
    }
}
