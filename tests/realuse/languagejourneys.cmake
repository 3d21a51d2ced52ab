# One journey per family of scripts (Latin, Cyrillic, Arabic, Burmese): the
# language chosen as a person does, then the home page and a refused link
# read from the running program: nothing left in English, nothing cut.
corvane_add_realuse_test(tst_languagejourneys
    JOURNEYS latinFamily cyrillicFamily arabicFamily burmeseFamily
    LIBS configs)
