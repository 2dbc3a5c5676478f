#pragma once
// Protection of a stored secret (the buyer's mail password): AES-256-GCM under a key that is
// kept outside the database, in a file readable by its owner only, made on first use. The
// stored form is "GCM1:" + base64(nonce, cipher text, tag); a changed or foreign text does not
// open.
#include <QString>
#include <optional>

namespace korva::net {

class Cifra {
  public:
    // The key file: KORVA_CHAVE_SEGREDOS when set, else "chave-segredos" in the user's
    // configuration folder of the module.
    static QString ArquivoChave();
    static QString Encrypt(const QString& texto);
    // nullopt when the text was not made by Encrypt under this key, or was changed.
    static std::optional<QString> Decrypt(const QString& protegido);
};

}  // namespace korva::net
