#pragma once
// The program's own modules: shared objects beside the program's file that
// hold what only some commands need (the window, the PDF writers) with the
// libraries they pull in, opened when first needed, so that every other
// command starts without loading those libraries.
//
// A module is found beside the program's own file (/proc/self/exe, its links
// resolved), never through the working directory or the environment, which
// would let outside input choose the code that runs.
#include <stdexcept>
#include <string>

namespace os {

// A module that is missing or cannot be loaded; what() names its path and
// the loader's reason.
struct ModuleMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The folder of the program's own file.
std::string program_folder();

// The object named entry in the module file of the program's folder,
// opened on the first call; throws ModuleMissing.
const void* module_entry(const char* file, const char* entry);

// A module's table of entry points: Table names the module's file
// (Table::kFile) and the table's symbol in it (Table::kEntry).
template <class Table>
const Table& module_table() {
    static const Table* table = static_cast<const Table*>(module_entry(Table::kFile, Table::kEntry));
    return *table;
}

}  // namespace os
