#pragma once
// A working PIX provider on loopback, for the end-to-end tests and for trying the charge
// command by hand: it demands a client certificate from the test's authority, issues a token
// for the client credentials it was given, and keeps the charges and Locations it creates
// (immediate and with due date), as the central bank's PIX API describes them. Every request
// must carry its bearer token.
#include "tests/platform/net/TestPeer.h"
#include "tests/platform/net/TestPki.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <regex>

namespace korva::test {

class ProvedorPix {
  public:
    ProvedorPix(std::string clientId, std::string clientSecret, std::string tokenEmitido)
        : m_id(std::move(clientId)),
          m_secret(std::move(clientSecret)),
          m_token(std::move(tokenEmitido)),
          m_server(TestCertificate::instance().certFile.c_str(),
                   TestCertificate::instance().keyFile.c_str(),
                   TestPki::instance().caFile.c_str()) {
        m_server.Post("/as/token.oauth2", [this](const auto& q, auto& r) { token(q, r); });
        m_server.Post("/api/jwt", [this](const auto& q, auto& r) { token(q, r); });
        const std::string base = "(/pix_recebimentos/v2|/sandboxapi/pix_recebimentos_ext_v2/v2)";
        m_server.Put(base + "/(cob|cobv)/([A-Za-z0-9]{26,35})",
                     [this](const auto& q, auto& r) { criar(q, r); });
        m_server.Get(base + "/(cob|cobv)/([A-Za-z0-9]{26,35})",
                     [this](const auto& q, auto& r) { consultar(q, r); });
        m_server.Patch(base + "/(cobv)/([A-Za-z0-9]{26,35})",
                       [this](const auto& q, auto& r) { revisar(q, r); });
        m_server.Post(base + "/loc", [this](const auto& q, auto& r) { criarLoc(q, r); });
        m_server.Get(base + "/loc/([0-9]+)",
                     [this](const auto& q, auto& r) { consultarLoc(q, r); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 200 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~ProvedorPix() {
        m_server.stop();
        m_thread.join();
    }
    int port() const { return m_port; }
    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }
    int requisicoes() const { return m_requisicoes; }
    // Marks a charge paid, as a payer's bank would.
    void pagar(const std::string& txid, const std::string& valor) {
        std::lock_guard l(m_mutex);
        auto& c = m_cobrancas.at(txid);
        c["status"] = "CONCLUIDA";
        c["pix"] = nlohmann::json::array({{{"endToEndId", "E00000000202612161200abcdefghij"},
                                           {"txid", txid},
                                           {"valor", valor},
                                           {"horario", "2026-12-16T12:00:00.000Z"}}});
    }

  private:
    using Req = httplib::Request;
    using Res = httplib::Response;

    static void problema(Res& r, int status, const std::string& titulo) {
        r.status = status;
        r.set_content(nlohmann::json{{"title", titulo}, {"status", status}}.dump(),
                      "application/json");
    }
    bool autorizado(const Req& q, Res& r) {
        ++m_requisicoes;
        if (q.get_header_value("Authorization") == "Bearer " + m_token) return true;
        problema(r, 401, "Não autorizado");
        return false;
    }
    void token(const Req& q, Res& r) {
        ++m_requisicoes;
        if (q.get_param_value("grant_type") != "client_credentials" ||
            q.get_param_value("client_id") != m_id ||
            q.get_param_value("client_secret") != m_secret)
            return problema(r, 401, "Credenciais inválidas");
        r.set_content(
            nlohmann::json{{"access_token", m_token}, {"token_type", "Bearer"}, {"expires_in", 300}}
                .dump(),
            "application/json");
    }
    nlohmann::json novaLoc(const std::string& tipo, const std::string& txid) {
        const int id = ++m_ultimaLoc;
        nlohmann::json l{
            {"id", id},
            {"location", host() + "/qr/v2/" + std::to_string(id) + "-" + std::to_string(m_rand())},
            {"tipoCob", tipo},
            {"criacao", "2026-12-16T10:00:00.000Z"}};
        if (!txid.empty()) l["txid"] = txid;
        m_locs[id] = l;
        return l;
    }
    void criar(const Req& q, Res& r) {
        if (!autorizado(q, r)) return;
        nlohmann::json c = nlohmann::json::parse(q.body, nullptr, false);
        if (c.is_discarded() || !c.contains("valor") || !c.contains("chave"))
            return problema(r, 400, "Cobrança inválida.");
        const std::string tipo = q.matches[2], txid = q.matches[3];
        std::lock_guard l(m_mutex);
        if (m_cobrancas.count(txid)) return problema(r, 409, "txid em uso");
        const nlohmann::json loc = novaLoc(tipo, txid);
        c["txid"] = txid;
        c["status"] = "ATIVA";
        c["revisao"] = 0;
        c["loc"] = loc;
        c["location"] = loc["location"];
        m_cobrancas[txid] = c;
        r.status = 201;
        r.set_content(c.dump(), "application/json");
    }
    void consultar(const Req& q, Res& r) {
        if (!autorizado(q, r)) return;
        std::lock_guard l(m_mutex);
        const auto it = m_cobrancas.find(q.matches[3]);
        if (it == m_cobrancas.end()) return problema(r, 404, "Cobrança não encontrada.");
        r.set_content(it->second.dump(), "application/json");
    }
    void revisar(const Req& q, Res& r) {
        if (!autorizado(q, r)) return;
        const nlohmann::json c = nlohmann::json::parse(q.body, nullptr, false);
        std::lock_guard l(m_mutex);
        const auto it = m_cobrancas.find(q.matches[3]);
        if (it == m_cobrancas.end()) return problema(r, 404, "Cobrança não encontrada.");
        if (!c.is_discarded() && c.contains("status")) it->second["status"] = c["status"];
        r.set_content(it->second.dump(), "application/json");
    }
    void criarLoc(const Req& q, Res& r) {
        if (!autorizado(q, r)) return;
        const nlohmann::json c = nlohmann::json::parse(q.body, nullptr, false);
        std::lock_guard l(m_mutex);
        r.status = 201;
        r.set_content(novaLoc(c.is_discarded() ? "cob" : c.value("tipoCob", "cob"), "").dump(),
                      "application/json");
    }
    void consultarLoc(const Req& q, Res& r) {
        if (!autorizado(q, r)) return;
        std::lock_guard l(m_mutex);
        const auto it = m_locs.find(std::stoi(q.matches[2]));
        if (it == m_locs.end()) return problema(r, 404, "Location não encontrada.");
        r.set_content(it->second.dump(), "application/json");
    }

    std::string m_id, m_secret, m_token;
    httplib::SSLServer m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<int> m_requisicoes{0};
    std::mutex m_mutex;
    int m_ultimaLoc = 0;
    std::mt19937 m_rand{std::random_device{}()};
    std::map<std::string, nlohmann::json> m_cobrancas;
    std::map<int, nlohmann::json> m_locs;
};

}  // namespace korva::test
