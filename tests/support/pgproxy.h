#pragma once
// A forwarder between a client and the test cluster that can lose a COMMIT on the way: it
// listens on a Unix socket of its own (a folder to give libpq as host, same port) and forwards
// every byte to the cluster's socket. Armed, it acts on the next simple-query "COMMIT" of any
// connection: it either drops the COMMIT and closes that connection (the server then aborts
// the transaction), or forwards it, waits for the server's answer, throws the answer away and
// closes the connection (the transaction is committed, the client never hears of it).
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace korva::test {

class PgProxy {
  public:
    enum class Falha { Nenhuma, PerdeCommit, PerdeRespostaDoCommit };

    PgProxy();  // starts listening; throws std::runtime_error when it cannot
    ~PgProxy();
    PgProxy(const PgProxy&) = delete;
    PgProxy& operator=(const PgProxy&) = delete;

    // The folder of the proxy's socket: libpq's "host"; the port is the cluster's.
    const std::string& host() const { return m_dir; }
    std::string port() const { return m_port; }
    // libpq keywords reaching `dbname` as `role` through the proxy.
    std::vector<std::string> parametros(const std::string& dbname, const std::string& role) const;
    // Acts on the next COMMIT, then disarms itself.
    void arma(Falha f) { m_falha = f; }
    int commitsPerdidos() const { return m_perdidos; }
    // While set, a new connection is closed at once (the server looks unreachable).
    void recusaConexoes(bool sim) { m_recusa = sim; }

  private:
    void aceita();
    void encaminha(int cliente);
    std::string m_dir, m_port, m_upstream;
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    std::atomic<Falha> m_falha{Falha::Nenhuma};
    std::atomic<int> m_perdidos{0};
    std::atomic<bool> m_recusa{false};
    std::thread m_aceita;
    std::vector<std::thread> m_conexoes;
};

}  // namespace korva::test
