#pragma once
// The PIX component: who receives the money, the automation's data, proxy, environment,
// time-out and log settings, the attached provider, the log of the whole PIX stack, and the
// BR Codes (static from a PIX key, dynamic from a Location address).
#include "slips/pix/PixCDPSP.h"

#include <functional>

namespace korva::slips::pix {

class TPixRecebedor {
  public:
    const QString& Nome() const { return m_nome; }
    const QString& Cidade() const { return m_cidade; }
    const QString& UF() const { return m_uf; }
    const QString& CEP() const { return m_cep; }
    int CodCategoriaComerciante() const { return m_mcc; }
    void setNome(const QString& v);          // trimmed, 25 characters, no accents
    void setCidade(const QString& v);        // trimmed, 15 characters, no accents
    void setUF(const QString& v);            // a state abbreviation or empty; else EPixException
    void setCEP(const QString& v);           // its digits
    void setCodCategoriaComerciante(int v);  // 0 or 100..9999; else EPixException
    void Clear();
    void Assign(const TPixRecebedor& o);

  private:
    QString m_nome, m_cidade, m_uf, m_cep;
    int m_mcc = 0;
};

struct TPixDadosAutomacao {
    QString NomeSoftwareHouse, CNPJSoftwareHouse, NomeAplicacao, VersaoAplicacao;
    void Clear() { *this = TPixDadosAutomacao(); }
};

struct TPixHttpProxy {
    QString Host, Port, User, Pass;
    void Clear() { *this = TPixHttpProxy(); }
};

class TPixCDLoc {
  public:
    using TPixGravarLog = std::function<void(const QString& linha, bool& tratado)>;

    TPixCDLoc();
    ~TPixCDLoc();
    TPixCDLoc(const TPixCDLoc&) = delete;
    TPixCDLoc& operator=(const TPixCDLoc&) = delete;

    TPixCDAmbienteLoc Ambiente = TPixCDAmbienteLoc::ambTeste;
    QString ArqLOG;
    TPixDadosAutomacao DadosAutomacao;
    int NivelLog = 1;
    TPixHttpProxy Proxy;
    TPixGravarLog QuandoGravarLog;
    TPixRecebedor Recebedor;
    int TimeOut = 90000;

    TPixCDPSP* PSP() const { return m_psp; }
    void setPSP(TPixCDPSP* psp);

    void RegistrarLog(const QString& linha, int nivel = 1);
    [[noreturn]] void DispararExcecao(const EPixException& e);

    QString GerarQRCodeEstatico(double valor, const QString& infoAdicional = {},
                                const QString& txId = {});
    QString GerarQRCodeEstatico(const QString& chavePix, double valor,
                                const QString& infoAdicional = {}, const QString& txId = {});
    QString GerarQRCodeDinamico(const QString& location, const QString& txId = {},
                                double valor = 0);

  private:
    friend class TPixCDPSP;
    TPixCDPSP* m_psp = nullptr;
};

}  // namespace korva::slips::pix
