# One journey per family of scripts (Latin, Cyrillic, Arabic, Burmese): the
# language chosen as a person does, then the home page and a refused link
# read from the running program: nothing left in English, nothing cut. And
# the servers sheet's heading at its first opening, in a left-to-right and a
# right-to-left language, judged on the screenshot.
corvane_add_realuse_test(tst_languagejourneys
    JOURNEYS latinFamily cyrillicFamily arabicFamily burmeseFamily
             sheetHeadingLeftToRight sheetHeadingRightToLeft
    LIBS configs)
