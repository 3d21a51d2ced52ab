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
}
