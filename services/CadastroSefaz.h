#pragma once
// The taxpayer-registry check without its window: fetching one "Consulta Cadastro" answer
// (cache, NF-e manager road), reading its tags, and choosing among several registrations.
#include "platform/db/Database.h"

#include <QString>

namespace korva::services {

struct TXMLCadastro {
    QString XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE,
        Endereco, Numero, Bairro, Cidade, CEP, UF, RegimeApuracao, CNAE;
    bool FalhaComunicacao = false;
};

// True when sSubString occurs in sString (case-sensitive).
bool FindString(const QString& sSubString, const QString& sString);
// The text between the first "<tag>" and the first "</tag>"; empty unless both occur.
QString GetValueTag(const QString& sTag, const QString& sXML);
// "&amp;", "&lt;", "&gt;", "&quot;" and numeric references as the characters they stand for.
QString DecodificaReferencias(const QString& texto);
// "01310100" -> "01310-100"; an empty text stays empty.
QString InsereHifenCep(const QString& cep);

class ConsultaCadastro {
  public:
    explicit ConsultaCadastro(db::Database& host) : m_host(host) {}

    // One answer for the CNPJ in the UF, parsed into `cadastro` (Algorithm of the check).
    void ConsultaXMLCadastro(const QString& cnpj, const QString& uf, TXMLCadastro& cadastro);

    // Several registrations ("112"): fills `destino` from the block chosen and returns its
    // result (0 active, 1 not active; -1 when the answer holds no block).
    int EscolheCadastro(const QString& cnpj, const QString& xml, TXMLCadastro& destino);

    static const char* const SqlParametros;

  private:
    QString cidadePorCodigo(const QString& cMun, const QString& uf);
    void preencheBloco(const QString& bloco, TXMLCadastro& c, bool cepSoDigitos);
    void guardaNoCache(const QString& cnpj, const QString& uf, const QString& xml);
    db::Database& m_host;
};

}  // namespace korva::services
