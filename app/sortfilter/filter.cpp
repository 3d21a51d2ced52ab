/*
 * Holds the on/off switch that filters share; setting the value it already has emits nothing.
 */
#include "app/sortfilter/filter.h"

Filter::Filter(QObject *parent) : QObject(parent) { }

bool Filter::isEnabled() const
{
    return m_enabled;
}

void Filter::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    emit changed();
}
