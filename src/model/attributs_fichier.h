#pragma once

#include <string>

// A file saved over an existing one keeps the existing file's permission
// bits, owner and group: the new content is written to a temporary file
// that starts as the saving user's own, then renamed over the old. Called on
// the open temporary file `fd` before the rename. A part the user may not
// give (another owner, a group they are not in) is left as it is: the save
// goes on, as a copy in the editor would. Nothing to do when `cible` does
// not exist yet.
void garder_attributs(int fd, const std::string& cible);
