// Stands in for a library that someone planted where a copy of the program might look for its
// modules: merely loading it leaves a mark, the file named by TENDRILO_PLANTED_MARK.
#include <cstdlib>
#include <fstream>

namespace {

struct Mark {
    Mark() {
        if (const char* path = std::getenv("TENDRILO_PLANTED_MARK"))
            std::ofstream(path) << "loaded\n";
    }
} mark;

} // namespace
