/*
 * Joins the collected lines into one text; without lines the text is empty.
 */
#include "trace.h"

namespace gateway {

std::string Trace::String() const
{
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i)
            out += '\n';
        out += m_lines[i];
    }
    return out;
}

} // namespace gateway
