// An Xvfb of the test's own, on a display number it picks itself; none when Xvfb is missing.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

class XServer {
public:
    // `fontFolder`: fonts the server serves beside its built-in ones (a fonts.dir and the files it
    // names), for clients that draw with the server's own fonts.
    explicit XServer(const std::string& fontFolder = "") {
        int ends[2];
        if (pipe(ends) != 0) return;
        const std::string fd = std::to_string(ends[1]), fonts = "built-ins," + fontFolder;
        std::vector<const char*> args = {"Xvfb", "-displayfd",   fd.c_str(),  "-screen",
                                         "0",    "1280x1024x24", "-nolisten", "tcp"};
        if (!fontFolder.empty()) args.insert(args.end(), {"-fp", fonts.c_str()});
        args.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execvp("Xvfb", const_cast<char* const*>(args.data()));
            _exit(127);
        }
        close(ends[1]);
        if (FILE* numbers = fdopen(ends[0], "r")) {
            char line[32] = {};
            if (pid_ > 0 && std::fgets(line, sizeof line, numbers))
                display_ = ":" + std::string(line, strcspn(line, "\n"));
            std::fclose(numbers);
        }
    }
    ~XServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace testsupport
