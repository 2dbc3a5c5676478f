#include "tests/support/pgproxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace korva::test {

namespace {

int conectaUnix(const std::string& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool escreveTudo(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

uint32_t be32(const char* p) {
    return (uint32_t(uint8_t(p[0])) << 24) | (uint32_t(uint8_t(p[1])) << 16) |
           (uint32_t(uint8_t(p[2])) << 8) | uint32_t(uint8_t(p[3]));
}

// Reads the server's messages until its ReadyForQuery ('Z'), or a timeout.
void esperaProntoParaConsulta(int servidor) {
    std::string buf;
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < fim) {
        pollfd p{servidor, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char tmp[4096];
        ssize_t n = ::recv(servidor, tmp, sizeof tmp, 0);
        if (n <= 0) return;
        buf.append(tmp, size_t(n));
        size_t i = 0;
        while (buf.size() - i >= 5) {
            const uint32_t len = be32(buf.data() + i + 1);
            if (buf.size() - i < 1 + len) break;
            if (buf[i] == 'Z') return;
            i += 1 + len;
        }
        buf.erase(0, i);
    }
}

}  // namespace

PgProxy::PgProxy() {
    const char* host = std::getenv("PGHOST");
    const char* port = std::getenv("PGPORT");
    if (!host || !port) throw std::runtime_error("PgProxy: PGHOST and PGPORT are not set");
    m_port = port;
    m_upstream = std::string(host) + "/.s.PGSQL." + m_port;
    char tmpl[] = "/tmp/korva-proxy-XXXXXX";
    if (!::mkdtemp(tmpl)) throw std::runtime_error("PgProxy: no temporary folder");
    m_dir = tmpl;
    const std::string path = m_dir + "/.s.PGSQL." + m_port;
    m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(m_listen, 16) != 0)
        throw std::runtime_error("PgProxy: cannot listen on " + path);
    if (::pipe(m_stop) != 0) throw std::runtime_error("PgProxy: no pipe");
    m_aceita = std::thread([this] { aceita(); });
}

PgProxy::~PgProxy() {
    if (m_stop[1] >= 0) {
        char c = 1;
        (void)!::write(m_stop[1], &c, 1);
    }
    if (m_aceita.joinable()) m_aceita.join();
    for (auto& t : m_conexoes)
        if (t.joinable()) t.join();
    if (m_listen >= 0) ::close(m_listen);
    for (int fd : m_stop)
        if (fd >= 0) ::close(fd);
    ::unlink((m_dir + "/.s.PGSQL." + m_port).c_str());
    ::rmdir(m_dir.c_str());
}

std::vector<std::string> PgProxy::parametros(const std::string& dbname,
                                             const std::string& role) const {
    return {"host=" + m_dir, "port=" + m_port, "dbname=" + dbname, "user=" + role};
}

void PgProxy::aceita() {
    for (;;) {
        pollfd p[2] = {{m_listen, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) return;
        if (p[1].revents) return;
        if (p[0].revents & POLLIN) {
            int c = ::accept(m_listen, nullptr, nullptr);
            if (c >= 0 && m_recusa)
                ::close(c);
            else if (c >= 0)
                m_conexoes.emplace_back([this, c] { encaminha(c); });
        }
    }
}

void PgProxy::encaminha(int cliente) {
    int servidor = conectaUnix(m_upstream);
    if (servidor < 0) {
        ::close(cliente);
        return;
    }
    std::string pendente;           // client bytes not yet split into messages
    bool inicio = true;             // the startup message has no type byte
    bool respostaAposSync = false;  // a pipelined COMMIT's reply is lost after its Sync
    for (;;) {
        pollfd p[3] = {{cliente, POLLIN, 0}, {servidor, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(p, 3, -1) < 0 || p[2].revents) break;
        char tmp[8192];
        if (p[1].revents & (POLLIN | POLLHUP)) {
            ssize_t n = ::recv(servidor, tmp, sizeof tmp, 0);
            if (n <= 0 || !escreveTudo(cliente, tmp, size_t(n))) break;
        }
        if (p[0].revents & (POLLIN | POLLHUP)) {
            ssize_t n = ::recv(cliente, tmp, sizeof tmp, 0);
            if (n <= 0) break;
            pendente.append(tmp, size_t(n));
            bool fecha = false;
            size_t i = 0;
            for (;;) {
                const size_t cab = inicio ? 4 : 5;
                if (pendente.size() - i < cab) break;
                const uint32_t len = be32(pendente.data() + i + (inicio ? 0 : 1));
                const size_t total = (inicio ? 0 : 1) + len;
                if (pendente.size() - i < total) break;
                const char* msg = pendente.data() + i;
                // A COMMIT as a simple query, or parsed in a pipeline with what follows it
                // (its reply then comes once the pipeline's Sync went out).
                bool commit = false;
                if (!inicio && (msg[0] == 'Q' || msg[0] == 'P')) {
                    const char* texto = msg + 5;
                    if (msg[0] == 'P') texto += std::strlen(texto) + 1;  // the statement's name
                    std::string q(texto, std::strlen(texto));
                    std::transform(q.begin(), q.end(), q.begin(), ::toupper);
                    commit = q == "COMMIT";
                }
                Falha f = commit ? m_falha.exchange(Falha::Nenhuma) : Falha::Nenhuma;
                if (f == Falha::PerdeCommit) {
                    ++m_perdidos;
                    fecha = true;
                    break;
                }
                if (f == Falha::PerdeRespostaDoCommit && msg[0] == 'P') {
                    f = Falha::Nenhuma;
                    respostaAposSync = true;
                }
                if (respostaAposSync && msg[0] == 'S') {
                    respostaAposSync = false;
                    f = Falha::PerdeRespostaDoCommit;
                }
                if (!escreveTudo(servidor, msg, total)) {
                    fecha = true;
                    break;
                }
                if (f == Falha::PerdeRespostaDoCommit) {
                    esperaProntoParaConsulta(servidor);
                    ++m_perdidos;
                    fecha = true;
                    break;
                }
                inicio = false;
                i += total;
            }
            pendente.erase(0, i);
            if (fecha) break;
        }
    }
    ::close(cliente);
    ::close(servidor);
}

}  // namespace korva::test
