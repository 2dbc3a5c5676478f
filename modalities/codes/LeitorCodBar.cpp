#include "modalities/codes/LeitorCodBar.h"

#include "modalities/bancos/Bancos.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"

namespace korva::modalidades {

using serial::BitsParada;
using serial::ConfigPorta;
using serial::ControleFluxo;
using serial::Paridade;

std::optional<ParametrosLeitor> LeParametrosLeitor(int codigoEmpresa, const QString& estacao) {
    db::Query q;
    q.SetSQL(
        QStringLiteral("SELECT /*PRG #6018 */ *\n"
                       "  FROM korva_pcp.parametro_balanca\n"
                       " WHERE codigo_empresa = :CODIGO_EMPRESA\n"
                       "   AND estacao = :ESTACAO"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.ParamByName(QStringLiteral("ESTACAO")).SetAsString(estacao.toUpper());
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    auto inteiro = [&](const char* coluna) -> std::optional<qint64> {
        const db::Field& f = q.FieldByName(QString::fromLatin1(coluna));
        if (f.IsNull()) return std::nullopt;
        return f.AsInteger();
    };
    ParametrosLeitor p;
    p.porta_leitor = q.FieldByName(QStringLiteral("porta_leitor")).AsString().trimmed();
    p.bits_segundos_leitor = inteiro("bits_segundos_leitor");
    p.bits_dados_leitor = inteiro("bits_dados_leitor");
    // Stop bits 1, 1.5 or 2: read exactly, so 1.5 is not a rounding away from it.
    if (const auto d = db::Decimal::fromField(q.FieldByName(QStringLiteral("Bits_Parada_leitor"))))
        p.Bits_Parada_leitor = d->toDouble();
    p.Paridade_leitor = q.FieldByName(QStringLiteral("Paridade_leitor")).AsString();
    p.Controle_Fluxo_leitor = q.FieldByName(QStringLiteral("Controle_Fluxo_leitor")).AsString();
    q.Close();
    return p;
}

ConfigPorta AplicaParametrosLeitor(ConfigPorta c, const ParametrosLeitor& p) {
    c.porta = p.porta_leitor;
    if (p.bits_segundos_leitor) {
        switch (*p.bits_segundos_leitor) {
            case 2400:
            case 4800:
            case 9600:
            case 14400:
            case 19200:
            case 38400:
                c.velocidade = int(*p.bits_segundos_leitor);
                break;
            default:
                break;
        }
    }
    if (p.bits_dados_leitor && *p.bits_dados_leitor >= 5 && *p.bits_dados_leitor <= 8)
        c.bitsDados = int(*p.bits_dados_leitor);
    if (p.Bits_Parada_leitor && *p.Bits_Parada_leitor == 1.0)
        c.bitsParada = BitsParada::Um;
    else if (p.Bits_Parada_leitor && *p.Bits_Parada_leitor == 1.5)
        c.bitsParada = BitsParada::UmEMeio;
    else
        c.bitsParada = BitsParada::Dois;
    if (p.Paridade_leitor == u"Nenhum")
        c.paridade = Paridade::Nenhuma;
    else if (p.Paridade_leitor == u"Par")
        c.paridade = Paridade::Par;
    else if (p.Paridade_leitor == QStringLiteral("Ímpar"))
        c.paridade = Paridade::Impar;
    else if (p.Paridade_leitor == u"Marca")
        c.paridade = Paridade::Marca;
    else
        c.paridade = Paridade::Espaco;
    if (p.Controle_Fluxo_leitor == u"Nenhum")
        c.fluxo = ControleFluxo::Nenhum;
    else if (p.Controle_Fluxo_leitor == u"Hardware")
        c.fluxo = ControleFluxo::Hardware;
    else if (p.Controle_Fluxo_leitor == u"Software")
        c.fluxo = ControleFluxo::Software;
    return c;
}

std::optional<Recusa> AbreLeitorCodBar(serial::PortaSerial& porta,
                                       const std::optional<ParametrosLeitor>& parametros) {
    try {
        porta.fecha();
        if (!parametros) return std::nullopt;
        porta.setConfiguracao(AplicaParametrosLeitor(porta.configuracao(), *parametros));
        porta.abre();
    } catch (const serial::ErroPorta&) {
        porta.fecha();
        return Recusa{kMsgLeitorNaoAbriu};
    }
    return std::nullopt;
}

std::variant<std::monostate, DestinoCodigoLido, Recusa> DestinoDoCodigoLido(
    std::optional<int> banco, const QString& forma, const QString& leiautePagfor,
    const QString& pacote) {
    const QString codigo = pacote.trimmed();
    if (codigo.isEmpty()) return std::monostate{};
    const bool contas = forma == u"11";
    // A bills-and-taxes code goes to the bills page's bar code, where the page has one; any
    // other to the slip page's.
    if (const RegistroBanco* b = BancoDaModalidade(banco.value_or(0), leiautePagfor)) {
        if (contas && b->contas) return DestinoCodigoLido{b->contas->editCodBar, codigo};
        if (b->boleto) return DestinoCodigoLido{b->boleto->editCodBar, codigo};
        return Recusa{kMsgInformeBanco};
    }
    return Recusa{kMsgInformeBanco};
}

}  // namespace korva::modalidades
