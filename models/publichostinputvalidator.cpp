/*
 * Turns the shared host check into a validator state: no error is Acceptable, any error
 * Intermediate.
 */
#include "models/publichostinputvalidator.h"

#include "models/fieldchecks.h"

PublicHostInputValidator::PublicHostInputValidator(QObject *parent) : QValidator(parent) { }

QValidator::State PublicHostInputValidator::validate(QString &input, int &) const
{
    return fieldChecks::checkOptionalPublicHost(input).error.isEmpty() ? Acceptable : Intermediate;
}
