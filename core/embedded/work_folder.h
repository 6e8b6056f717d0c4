#pragma once

#include <QString>

// The private folder where page pictures wait for the printer. It lies in the
// user's own cache location, readable only by the user, and is never a link:
// a shared temporary folder would let another local user read a child's pages
// or plant a link there. Returns the folder with a trailing "/", or empty with
// *error set when it cannot be made safe.
QString PrepareWorkFolder(const QString &base, QString *error);
