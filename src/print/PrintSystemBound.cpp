// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSystemBound.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <cups/cups.h>
#include <dirent.h>
#include <linux/sockios.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace print {

// Ends connections to the print system on which nothing has moved for a given time. A watcher
// thread, started by the constructor and joined by the destructor, samples the queues of those
// sockets about every 100 ms and shuts the sockets down once the samples have stayed equal for the
// whole bound. The state is shared by both threads: the mutex guards done, while cut is atomic and
// can be read without it.
struct PrintSystemBound::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::atomic<bool> cut{false};
};

namespace {

// The open sockets of this process connected to the print system, with how many bytes each
// has in its queues (sent but not yet taken, and received but not yet read).
std::map<int, long> printSystemSockets(const std::string& server, int port) {
    std::map<int, long> found;
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds)
        return found;
    while (const dirent* e = ::readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(e->d_name, &end, 10);
        // Skips "." and "..", which are not numbers, and the descriptor of this directory scan
        // itself.
        if (end == e->d_name || *end != '\0' || fd == ::dirfd(fds))
            continue;
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        // Fails for files, pipes and unconnected sockets, which drops them here.
        if (::getpeername(int(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
            continue;
        bool ours = false;
        if (peer.ss_family == AF_UNIX) {
            const auto* un = reinterpret_cast<const sockaddr_un*>(&peer);
            ours = !server.empty() && server[0] == '/' && server == un->sun_path;
        } else if (peer.ss_family == AF_INET) {
            ours = ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port) == port;
        } else if (peer.ss_family == AF_INET6) {
            ours = ntohs(reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port) == port;
        }
        if (!ours)
            continue;
        int out = 0, in = 0;
        ::ioctl(int(fd), SIOCOUTQ, &out);
        ::ioctl(int(fd), SIOCINQ, &in);
        // Both counts folded into one number to compare: 2 bytes out and 5 in give 2000011.
        found[int(fd)] = long(out) * 1000003L + in;
    }
    ::closedir(fds);
    return found;
}

} // namespace

PrintSystemBound::PrintSystemBound(int boundMs) : m_state(std::make_shared<State>()) {
    // Read here because CUPS keeps these settings per thread: the watcher would not see a server
    // set on this one.
    const std::string server = cupsServer() ? cupsServer() : "";
    const int port = ippPort();
    m_watcher = std::thread([state = m_state, server, port, boundMs] {
        using Clock = std::chrono::steady_clock;
        std::map<int, long> last;
        Clock::time_point moved = Clock::now();
        std::unique_lock lock(state->mutex);
        while (!state->done) {
            // Releases the mutex while it waits, which is when the destructor can set done.
            state->wake.wait_for(lock, std::chrono::milliseconds(100));
            if (state->done)
                break;
            const std::map<int, long> now = printSystemSockets(server, port);
            // The whole map is compared, so a socket opened, closed or moving restarts the time
            // for all of them.
            if (now.empty() || now != last) {
                moved = Clock::now(); // not talking to the print system, or it moves
                last = now;
                continue;
            }
            if (Clock::now() - moved < std::chrono::milliseconds(boundMs))
                continue;
            // Shutting down wakes calls blocked on the socket but leaves the descriptor to its
            // owner; closing it could let its number be reused under them.
            for (const auto& socket : now)
                ::shutdown(socket.first, SHUT_RDWR);
            state->cut = true;
            // Sockets still there get another full bound before the next shutdown.
            moved = Clock::now();
        }
    });
}

PrintSystemBound::~PrintSystemBound() {
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->done = true;
    }
    m_state->wake.notify_all();
    m_watcher.join();
}

bool PrintSystemBound::cut() const {
    return m_state->cut;
}

} // namespace print
