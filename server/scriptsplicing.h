#pragma once

#include "core/errorcode.h"
#include "server/scriptvars.h"

#include <QString>

// Fills placeholder lists into texts that a shell or another program on the
// server will read, so that no configured value can change what a command
// does or add lines to a file it was not meant for.
//
// Every value is checked first by the kind of field its name stands for
// (ports, transports, hex ids, host names, e-mail, ...); free text only by the
// characters of the place it lands in. No value may hold "$": the texts are
// filled pair by pair elsewhere, and a later pair would find its name inside
// an earlier value. A refused value gives no text, so the caller sends
// nothing, and the error of the settings field the value came from
// (refusalError), so the user learns which field to correct.
//
// Names are matched in list order at each "$", which gives the same result as
// replacing pair after pair (SshSession::replaceVars) for the values allowed.
namespace corvane::ScriptSplicing {

// A shell script. Where a placeholder is a whole shell word outside quotes,
// a value with characters other than letters, digits and "_@%+=:,./-" is
// single-quoted; everywhere else (inside a word, in quotes, in a comment, in
// a here-document writing a file) it is inserted as it is, and refused when
// it holds a character that place cannot carry. Multi-line values are
// accepted only in here-documents: the host scripts run line by line.
QString fillScript(const QString &script, const ScriptVars &vars, ErrorCode &error);

// A file that no shell reads (client templates, configuration files):
// values are inserted as they are, after the field check.
QString fillFile(const QString &text, const ScriptVars &vars, ErrorCode &error);

// The field check alone: whether value may stand for name anywhere.
bool isValidFieldValue(const QString &name, const QString &value);

// The error naming the settings field a refused name stands for (the port,
// the VPN subnet, a host name, ...); InternalError for a name that no page
// edits, such as the program's own values and the server's address.
ErrorCode refusalError(const QString &name);

} // namespace corvane::ScriptSplicing
