#pragma once
// Part of a test run as another account of this computer: a forked process
// that takes the account's user and group ids (only the administrator may
// switch) and runs the part, talking with the test through two pipes. The
// accounts need not exist in the user database: the kernel knows a user by
// its id, and the files and processes of two ids are two accounts' files
// and processes, with all the limits that brings.

#include <QByteArray>
#include <QString>

#include <csignal>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yw::test {

struct Account {
    const char *name;
    uid_t uid;
    gid_t gid;   // its own group; every account is also in the team's group
};

class AccountProcess {
public:
    // The process starts at once; `part` runs in it and its return value is
    // the process's exit code.
    AccountProcess(const Account &account, gid_t team, const std::function<int(AccountProcess &)> &part)
    {
        int down[2] = {-1, -1};
        int up[2] = {-1, -1};
        if (::pipe(down) != 0 || ::pipe(up) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            m_in = down[0];
            m_out = up[1];
            const gid_t groups[] = {account.gid, team};
            if (::setgroups(2, groups) != 0 || ::setresgid(account.gid, account.gid, account.gid) != 0
                || ::setresuid(account.uid, account.uid, account.uid) != 0)
                ::_exit(120);
            qputenv("USER", account.name);
            ::_exit(part(*this));
        }
        ::close(down[0]);
        ::close(up[1]);
        m_out = down[1];
        m_in = up[0];
    }
    ~AccountProcess()
    {
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (int fd : {m_in, m_out})
            if (fd >= 0)
                ::close(fd);
    }
    AccountProcess(const AccountProcess &) = delete;
    AccountProcess &operator=(const AccountProcess &) = delete;

    bool started() const { return m_pid > 0; }

    // Either side: one message (a line of text) to the other.
    void say(const QByteArray &message) { (void)!::write(m_out, (message + '\n').constData(), size_t(message.size() + 1)); }
    // Either side: the next message, or "(nothing)" when none came in time
    // (the other side ended or hangs).
    QByteArray hear(int timeoutMs = 20000)
    {
        QByteArray line;
        char c = 0;
        for (;;) {
            pollfd wait{m_in, POLLIN, 0};
            if (::poll(&wait, 1, timeoutMs) != 1 || ::read(m_in, &c, 1) != 1)
                return QByteArrayLiteral("(nothing)");
            if (c == '\n')
                return line;
            line += c;
        }
    }

    // Test side: SIGKILL, as a crash or a power cut would end the program.
    void kill()
    {
        ::kill(m_pid, SIGKILL);
        finish();
    }
    // Test side: the exit code, or -1 when the process did not exit normally.
    int finish()
    {
        int status = 0;
        if (!m_reaped && ::waitpid(m_pid, &status, 0) == m_pid) {
            m_reaped = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return m_status;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_reaped = false;
    int m_status = -1;
};

} // namespace yw::test
