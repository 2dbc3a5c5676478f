#pragma once
// The tests' own authority and the client material it issues: a CA the mutual-TLS peer trusts
// for clients, and one client certificate with its key in PEM files, DER files and a
// password-protected PKCS#12 bundle. A second, foreign authority issues a certificate the
// peer does not know.
#include <sys/stat.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>

namespace korva::test {

class TestPki {
  public:
    static const TestPki& instance() {
        static TestPki p;
        return p;
    }
    static constexpr const char* kSenhaPfx = "Pfx#Senha-7731";
    std::string caFile;                         // the client CA the peer trusts
    std::string certPem, keyPem;                // client certificate and key, PEM
    std::string certDer, keyDer;                // the same, DER
    std::string pfx;                            // both, PKCS#12 under kSenhaPfx
    std::string foreignCertPem, foreignKeyPem;  // issued by an authority the peer does not know
    std::string dir() const { return m_dir.path().toStdString(); }

  private:
    static X509* issue(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool ca,
                       long serial) {
        X509* x = X509_new();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24);
        X509_set_pubkey(x, key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
        X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : X509_get_subject_name(x));
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, issuer ? issuer : x, x, nullptr, nullptr, 0);
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints,
                                                  ca ? "critical,CA:TRUE" : "CA:FALSE");
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
        if (!ca) {
            ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_ext_key_usage, "clientAuth");
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256());
        return x;
    }
    std::string path(const char* name) const { return m_dir.filePath(name).toStdString(); }
    static void writePem(const std::string& f, X509* x) {
        FILE* o = std::fopen(f.c_str(), "w");
        PEM_write_X509(o, x);
        std::fclose(o);
    }
    static void writeKeyPem(const std::string& f, EVP_PKEY* k) {
        FILE* o = std::fopen(f.c_str(), "w");
        PEM_write_PrivateKey(o, k, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(o);
        ::chmod(f.c_str(), 0600);  // a private key is its owner's only
    }

    TestPki() {
        EVP_PKEY* caKey = EVP_RSA_gen(2048);
        X509* ca = issue(caKey, "Autoridade de teste", nullptr, nullptr, true, 1);
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* cert = issue(key, "cliente-pix", ca, caKey, false, 2);
        caFile = path("ca.crt");
        certPem = path("cliente.crt");
        keyPem = path("cliente.key");
        certDer = path("cliente.der");
        keyDer = path("cliente-chave.der");
        pfx = path("cliente.pfx");
        writePem(caFile, ca);
        writePem(certPem, cert);
        writeKeyPem(keyPem, key);
        FILE* o = std::fopen(certDer.c_str(), "wb");
        i2d_X509_fp(o, cert);
        std::fclose(o);
        o = std::fopen(keyDer.c_str(), "wb");
        i2d_PrivateKey_fp(o, key);
        std::fclose(o);
        PKCS12* p12 = PKCS12_create(kSenhaPfx, "cliente", key, cert, nullptr, 0, 0, 0, 0, 0);
        o = std::fopen(pfx.c_str(), "wb");
        i2d_PKCS12_fp(o, p12);
        std::fclose(o);
        PKCS12_free(p12);

        EVP_PKEY* fKey = EVP_RSA_gen(2048);
        X509* fCa = issue(fKey, "Outra autoridade", nullptr, nullptr, true, 9);
        EVP_PKEY* fcKey = EVP_RSA_gen(2048);
        X509* fCert = issue(fcKey, "intruso", fCa, fKey, false, 10);
        foreignCertPem = path("intruso.crt");
        foreignKeyPem = path("intruso.key");
        writePem(foreignCertPem, fCert);
        writeKeyPem(foreignKeyPem, fcKey);
        for (X509* x : {ca, cert, fCa, fCert}) X509_free(x);
        for (EVP_PKEY* k : {caKey, key, fKey, fcKey}) EVP_PKEY_free(k);
    }
    QTemporaryDir m_dir;
};

}  // namespace korva::test
