// A stand-in for the caller display, copied into a test's program folder under the display's file
// name: it adds its process number as a line to "started.txt" beside its own program file, then
// ends itself after 60 seconds, so a copy the test failed to end does not stay.
#include <climits>
#include <fstream>
#include <string>
#include <unistd.h>

int main()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string folder = ".";
    if (n > 0) {
        path[n] = '\0';
        const std::string self(path);
        const std::string::size_type slash = self.rfind('/');
        if (slash != std::string::npos) folder = self.substr(0, slash);
    }
    {
        std::ofstream out(folder + "/started.txt", std::ios::app);
        out << ::getpid() << "\n";
    }
    ::sleep(60);
    return 0;
}
