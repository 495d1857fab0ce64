// The user's private folders the platform layer builds on (inside platform/ only).
#pragma once

#include <QString>

namespace quadrolix::platform::folders {

// A real folder (no link) that belongs to this user and that nobody else may enter.
bool isPrivate(const QString& path);

// The user's runtime folder (XDG_RUNTIME_DIR), asked of the environment directly: without it,
// Qt's own lookup would warn on the terminal and make one in the shared /tmp. Empty when the
// session has none, or none of this user's alone: a shared folder is never used instead.
QString runtime();

// The folder the program's own private folders live in: the runtime folder, else the user's
// cache folder (in the home folder, never shared).
QString privateBase();

// Where the lock and the wake-up channel live: the runtime folder, else `fallbackLock()`.
QString lock();

// A folder in the user's own data folder, for the lock when the runtime folder has none or its
// lock cannot be used.
QString fallbackLock();

} // namespace quadrolix::platform::folders
