#pragma once
// A scripted HTTP or HTTPS peer on 127.0.0.1 for the tests. Each answer is scripted by path
// (or a default): status, body, content type, headers, delay. Every request is recorded
// with its method, path, query, headers and body. The HTTPS peer serves a certificate made
// here with OpenSSL for 127.0.0.1; caFile() is the file a client must trust.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korva::test {

struct Answer {
    Answer(int s = 200, std::string b = {}, std::string type = "application/json", int delay = 0,
           httplib::Headers h = {})
        : status(s),
          body(std::move(b)),
          contentType(std::move(type)),
          delayMs(delay),
          headers(std::move(h)) {}
    int status;
    std::string body;
    std::string contentType;
    int delayMs;
    httplib::Headers headers;
    // When set, makes the body from the request's path and the body above (an answer that
    // names what was asked).
    std::function<std::string(const std::string& path, const std::string& body)> porCaminho;
};

struct Recorded {
    std::string method, path, query, body;
    httplib::Headers headers;
    std::string header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

// A self-signed certificate for 127.0.0.1 written into a folder of its own.
class TestCertificate {
  public:
    static const TestCertificate& instance() {
        static TestCertificate c;
        return c;
    }
    std::string certFile, keyFile;

  private:
    TestCertificate() {
        m_dir.setAutoRemove(true);
        certFile = m_dir.filePath("peer.crt").toStdString();
        keyFile = m_dir.filePath("peer.key").toStdString();
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* x = X509_new();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24);
        X509_set_pubkey(x, key);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, key, EVP_sha256());
        FILE* f = std::fopen(certFile.c_str(), "w");
        PEM_write_X509(f, x);
        std::fclose(f);
        f = std::fopen(keyFile.c_str(), "w");
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
        X509_free(x);
        EVP_PKEY_free(key);
    }
    QTemporaryDir m_dir;
};

class TestPeer {
  public:
    // With clientCaFile, the HTTPS peer demands a client certificate issued by that authority.
    explicit TestPeer(bool https = false, const std::string& clientCaFile = {}) : m_https(https) {
        if (https) {
            const auto& c = TestCertificate::instance();
            m_server = std::make_unique<httplib::SSLServer>(
                c.certFile.c_str(), c.keyFile.c_str(),
                clientCaFile.empty() ? nullptr : clientCaFile.c_str());
        } else {
            m_server = std::make_unique<httplib::Server>();
        }
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            handle(req, res);
        };
        m_server->Get(".*", handler);
        m_server->Post(".*", handler);
        m_server->Put(".*", handler);
        m_server->Delete(".*", handler);
        m_server->Patch(".*", handler);
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0) throw std::runtime_error("test peer: no port");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        for (int i = 0; i < 200 && !m_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~TestPeer() {
        m_server->stop();
        if (m_thread.joinable()) m_thread.join();
    }

    int port() const { return m_port; }
    std::string url() const {
        return std::string(m_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port);
    }
    static std::string caFile() { return TestCertificate::instance().certFile; }

    // The answer of every request without a script of its own.
    void setDefault(Answer a) {
        std::lock_guard l(m_mutex);
        m_default = std::move(a);
    }
    // The answer for one path (replacing an earlier one).
    void script(const std::string& path, Answer a) {
        std::lock_guard l(m_mutex);
        m_scripts[path] = {std::move(a)};
    }
    // Answers for one path taken in turn; the last one stays for later requests.
    void queue(const std::string& path, Answer a) {
        std::lock_guard l(m_mutex);
        m_scripts[path].push_back(std::move(a));
    }
    std::vector<Recorded> requests() const {
        std::lock_guard l(m_mutex);
        return m_requests;
    }
    size_t count() const {
        std::lock_guard l(m_mutex);
        return m_requests.size();
    }
    void clear() {
        std::lock_guard l(m_mutex);
        m_requests.clear();
    }

    // A port nobody listens on (bound, then released).
    static int closedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        ::close(fd);
        return ntohs(a.sin_port);
    }

  private:
    void handle(const httplib::Request& req, httplib::Response& res) {
        Answer a;
        {
            std::lock_guard l(m_mutex);
            Recorded r{req.method, req.path, {}, req.body, req.headers};
            for (const auto& [k, v] : req.params)
                r.query += (r.query.empty() ? "" : "|") + k + "=" + v;
            if (req.is_multipart_form_data()) {
                for (const auto& [k, f] : req.files)
                    r.body +=
                        "[" + k + "|" + f.filename + "|" + f.content_type + "|" + f.content + "]";
            }
            m_requests.push_back(std::move(r));
            auto it = m_scripts.find(req.path);
            if (it != m_scripts.end() && !it->second.empty()) {
                a = it->second.front();
                if (it->second.size() > 1) it->second.pop_front();
            } else {
                a = m_default;
            }
        }
        if (a.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
        res.status = a.status;
        for (const auto& [k, v] : a.headers) res.set_header(k, v);
        res.set_content(a.porCaminho ? a.porCaminho(req.path, a.body) : a.body, a.contentType);
    }

    bool m_https;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    Answer m_default{200, R"({"status":"OK","message":"Recebido"})"};
    std::map<std::string, std::deque<Answer>> m_scripts;
    std::vector<Recorded> m_requests;
};

}  // namespace korva::test
