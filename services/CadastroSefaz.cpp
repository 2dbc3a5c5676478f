#include "services/CadastroSefaz.h"

#include "platform/db/Query.h"
#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace korva::services {

namespace {

using net::kAccept;
using net::kUserAgent;
constexpr int kLeituraManagerMs = 12000;
constexpr int kTamanhoMaximoCache = 4000;

class FalhaConsulta : public std::runtime_error {
  public:
    explicit FalhaConsulta(const QString& m) : std::runtime_error(m.toStdString()), texto(m) {}
    QString texto;
};

QString mensagemDe(const std::exception& e) {
    if (auto* f = dynamic_cast<const net::HttpFailure*>(&e)) return f->message();
    if (auto* d = dynamic_cast<const db::Error*>(&e)) return d->message();
    if (auto* c = dynamic_cast<const FalhaConsulta*>(&e)) return c->texto;
    return QString::fromUtf8(e.what());
}

QString enderecoComComplemento(const QString& bloco) {
    QString endereco = DecodificaReferencias(GetValueTag(QStringLiteral("xLgr"), bloco));
    const QString complemento = GetValueTag(QStringLiteral("xCpl"), bloco);
    if (!complemento.isEmpty())
        endereco += QStringLiteral(", ") + DecodificaReferencias(complemento);
    return endereco;
}

}  // namespace

const char* const ConsultaCadastro::SqlParametros =
    R"(SELECT E.CGC, E.UF, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,
       P.EDOC_SENHA, P.MENSAGEIRO, P.CAMINHO_CERTIFICADO, P.SENHA_CERTIFICADO
  FROM KORVA_FIS.EMPRESA E
  JOIN KORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 WHERE E.CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA())";

bool FindString(const QString& sSubString, const QString& sString) {
    return sString.contains(sSubString, Qt::CaseSensitive);
}

QString GetValueTag(const QString& sTag, const QString& sXML) {
    const QString abre = u'<' + sTag + u'>', fecha = QStringLiteral("</") + sTag + u'>';
    const qsizetype i = sXML.indexOf(abre), f = sXML.indexOf(fecha);
    if (i < 0 || f < 0) return {};
    const qsizetype inicio = i + abre.size();
    return f > inicio ? sXML.mid(inicio, f - inicio) : QString();
}

QString DecodificaReferencias(const QString& texto) {
    if (!texto.contains(u'&')) return texto;
    static const QRegularExpression ref(
        QStringLiteral("&(amp|lt|gt|quot|#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6});"));
    QString out;
    qsizetype ultimo = 0;
    for (auto it = ref.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        out += texto.mid(ultimo, m.capturedStart() - ultimo);
        const QString nome = m.captured(1);
        if (nome == u"amp")
            out += u'&';
        else if (nome == u"lt")
            out += u'<';
        else if (nome == u"gt")
            out += u'>';
        else if (nome == u"quot")
            out += u'"';
        else {
            bool ok = false;
            const uint cp = nome.at(1) == u'x' || nome.at(1) == u'X' ? nome.mid(2).toUInt(&ok, 16)
                                                                     : nome.mid(1).toUInt(&ok, 10);
            if (ok && cp > 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                const char32_t c = cp;
                out += QString::fromUcs4(&c, 1);
            } else {
                out += m.captured(0);
            }
        }
        ultimo = m.capturedEnd();
    }
    out += texto.mid(ultimo);
    return out;
}

QString InsereHifenCep(const QString& cep) {
    if (cep.isEmpty()) return cep;
    QString c = cep;
    c.insert(qMin<qsizetype>(5, c.size()), u'-');
    return c;
}

QString ConsultaCadastro::cidadePorCodigo(const QString& cMun, const QString& uf) {
    db::Query q;
    q.setDatabase(&m_host);
    q.SetSQL(
        QStringLiteral("SELECT DESCRICAO FROM KORVA_FIN.CIDADE WHERE "
                       "CODIGO_MUNICIPIO_IBGE::text = :CODIGO_MUNICIPIO AND UF = :UF"));
    q.ParamByName(QStringLiteral("CODIGO_MUNICIPIO")).SetAsString(cMun);
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

void ConsultaCadastro::preencheBloco(const QString& bloco, TXMLCadastro& c, bool cepSoDigitos) {
    c.Endereco = enderecoComComplemento(bloco);
    c.Numero = GetValueTag(QStringLiteral("nro"), bloco);
    c.Bairro = DecodificaReferencias(GetValueTag(QStringLiteral("xBairro"), bloco));
    c.Cidade = FindString(QStringLiteral("<xMun>"), bloco)
                   ? DecodificaReferencias(GetValueTag(QStringLiteral("xMun"), bloco))
                   : QString();
    if ((c.Cidade.isEmpty() || c.Cidade == u"-") && FindString(QStringLiteral("<cMun>"), bloco))
        c.Cidade = cidadePorCodigo(GetValueTag(QStringLiteral("cMun"), bloco),
                                   GetValueTag(QStringLiteral("UF"), bloco));
    const QString cep = GetValueTag(QStringLiteral("CEP"), bloco);
    if (cepSoDigitos) {
        QString digitos;
        for (QChar ch : cep)
            if (ch.isDigit()) digitos += ch;
        c.CEP = digitos;
    } else {
        c.CEP = cep;
    }
}

void ConsultaCadastro::guardaNoCache(const QString& cnpj, const QString& uf, const QString& xml) {
    // One statement: the old rows of every document, the rows of this one and the new answer.
    db::Query q;
    q.setDatabase(&m_host);
    q.SetSQL(QStringLiteral(R"(WITH VELHOS AS (
       DELETE FROM KORVA.CACHE_CADASTRO WHERE DATA <= CURRENT_DATE - 2),
     DESTE AS (
       DELETE FROM KORVA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF)
INSERT INTO KORVA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES (:CNPJ, :UF, :XML))"));
    q.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
    q.ExecSQL();
}

void ConsultaCadastro::ConsultaXMLCadastro(const QString& cnpj, const QString& uf,
                                           TXMLCadastro& c) {
    c.FalhaComunicacao = false;
    db::Query p;
    p.setDatabase(&m_host);
    p.SetSQL(QString::fromUtf8(SqlParametros));
    p.Open();
    if (p.IsEmpty()) {
        c.SituacaoCadastro.clear();
        c.SituacaoRetorno.clear();
        c.MotivoRetorno = QCoreApplication::translate(
            "CadastroSefaz", "Parametros NFE não configurado para a empresa");
        return;
    }
    auto campo = [&p](const char* nome) {
        return p.FieldByName(QString::fromLatin1(nome)).AsString();
    };
    const QString host = campo("EDOC_HOST").trimmed(), porta = campo("EDOC_PORTA").trimmed();
    const QString base = host.startsWith(QLatin1String("http"))
                             ? host + u':' + porta
                             : QStringLiteral("http://") + host + u':' + porta;
    const QString mensageiro = campo("MENSAGEIRO"), cgc = campo("CGC"), grupo = campo("EDOC_GRUPO");
    try {
        db::Query cache;
        cache.setDatabase(&m_host);
        cache.SetSQL(QStringLiteral(R"(SELECT XML FROM KORVA.CACHE_CADASTRO
 WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= LOCALTIMESTAMP - INTERVAL '1 day'
 ORDER BY DATA DESC)"));
        cache.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
        cache.ParamByName(QStringLiteral("UF")).SetAsString(uf);
        cache.Open();
        QString resposta;
        if (!cache.IsEmpty()) resposta = cache.Fields(0).AsString();
        const bool doCache = !GetValueTag(QStringLiteral("cStat"), resposta).isEmpty();

        if (!doCache) {
            if (mensageiro == u"N") {
                // The vendor's NF-e component does not exist on this platform.
                c.FalhaComunicacao = true;
                throw FalhaConsulta(
                    QCoreApplication::translate("CadastroSefaz", "Falha ao Consultar Cliente ") +
                    QCoreApplication::translate("CadastroSefaz",
                                                "O componente NF-e do fornecedor não está "
                                                "disponível nesta instalação."));
            }
            net::HttpRequest req;
            req.url = base + QStringLiteral("/ManagerAPIWeb/nfe/conscad?grupo=") +
                      net::urlEncode(grupo) + QStringLiteral("&cnpj=") + net::urlEncode(cgc) +
                      QStringLiteral("&CNPJConsCad=") + net::urlEncode(cnpj) +
                      QStringLiteral("&UF=") + net::urlEncode(uf);
            req.headers = {{QStringLiteral("Accept"), kAccept},
                           {QStringLiteral("User-Agent"), kUserAgent}};
            if (mensageiro == u"M") {
                req.headers.push_back({QStringLiteral("encode"), QStringLiteral("true")});
                req.headers.push_back({QStringLiteral("cnpj"), cgc});
                req.headers.push_back({QStringLiteral("grupo"), grupo});
                req.basicAuth = true;
                req.user = campo("EDOC_USUARIO");
                req.password = campo("EDOC_SENHA");
                req.readTimeoutMs = kLeituraManagerMs;
            }
            const net::HttpResponse resp = net::HttpClient::send(req);
            if (resp.status < 200 || resp.status > 299) throw FalhaConsulta(resp.statusLine);
            resposta = QString::fromUtf8(resp.body);
            if (resposta.size() <= kTamanhoMaximoCache &&
                !GetValueTag(QStringLiteral("cStat"), resposta).isEmpty())
                guardaNoCache(cnpj, uf, resposta);
        }
        c.XML = resposta;

        if (FindString(QStringLiteral("EXCEPTION"), resposta) ||
            FindString(QStringLiteral("EspdManNFeException"), resposta)) {
            c.SituacaoCadastro.clear();
            c.SituacaoRetorno.clear();
            QString motivo = resposta;
            for (const char* s : {"EspdManNFeException", "EXCEPTION", "|", ";"})
                motivo.remove(QString::fromLatin1(s), Qt::CaseInsensitive);
            c.MotivoRetorno = motivo;
            return;
        }
        const QString bloco = GetValueTag(QStringLiteral("infCad"), resposta);
        c.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
        c.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), resposta);
        c.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), resposta);
        c.Nome = DecodificaReferencias(GetValueTag(QStringLiteral("xNome"), bloco));
        c.Fantasia = DecodificaReferencias(GetValueTag(QStringLiteral("xFant"), bloco));
        c.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
        c.IE = GetValueTag(QStringLiteral("IE"), bloco);
        c.UF = GetValueTag(QStringLiteral("UF"), bloco);
        // The city tag counts where the whole answer has it; the block gives its value.
        c.Endereco = enderecoComComplemento(bloco);
        c.Numero = GetValueTag(QStringLiteral("nro"), bloco);
        c.Bairro = DecodificaReferencias(GetValueTag(QStringLiteral("xBairro"), bloco));
        c.Cidade = FindString(QStringLiteral("<xMun>"), resposta)
                       ? DecodificaReferencias(GetValueTag(QStringLiteral("xMun"), bloco))
                       : QString();
        if ((c.Cidade.isEmpty() || c.Cidade == u"-") &&
            FindString(QStringLiteral("<cMun>"), resposta))
            c.Cidade = cidadePorCodigo(GetValueTag(QStringLiteral("cMun"), bloco), c.UF);
        QString digitos;
        for (QChar ch : GetValueTag(QStringLiteral("CEP"), bloco))
            if (ch.isDigit()) digitos += ch;
        c.CEP = digitos;
        c.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
        c.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
    } catch (const db::Abort&) {
        throw;
    } catch (const std::exception& e) {
        c.SituacaoCadastro.clear();
        c.SituacaoRetorno.clear();
        c.MotivoRetorno = mensagemDe(e);
    }
}

int ConsultaCadastro::EscolheCadastro(const QString& cnpj, const QString& xml, TXMLCadastro& c) {
    db::Query q;
    q.setDatabase(&m_host);
    q.SetSQL(QStringLiteral(R"(SELECT KORVA.SO_NUMERO(INSCRICAO_ESTADUAL) IE
  FROM KORVA_FIN.CLIENTE
 WHERE KORVA.SO_NUMERO(CGC) = KORVA.SO_NUMERO(:CNPJ)
 ORDER BY CODIGO_CLIENTE
 FETCH FIRST 1 ROW ONLY)"));
    q.ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    q.Open();
    const QString ieCliente = q.IsEmpty() ? QString() : q.Fields(0).AsString();

    const QString abre = QStringLiteral("<infCad>"), fecha = QStringLiteral("</infCad>");
    QString resto = xml;
    // An answer with no registration block at all tells nothing of the situation: undetermined,
    // as an answer the registry could not give; never "active".
    int resultado = -1;
    for (;;) {
        const qsizetype fim = resto.indexOf(fecha);
        if (fim < 0) break;
        const qsizetype inicio = resto.indexOf(abre);
        const qsizetype corte = fim + fecha.size();
        const QString bloco =
            inicio >= 0 && inicio < fim ? resto.mid(inicio, corte - inicio) : resto.left(corte);
        resto = resto.mid(corte);
        if (!FindString(abre, bloco)) continue;
        c.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
        c.Nome = DecodificaReferencias(GetValueTag(QStringLiteral("xNome"), bloco));
        c.Fantasia = DecodificaReferencias(GetValueTag(QStringLiteral("xFant"), bloco));
        c.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
        c.IE = GetValueTag(QStringLiteral("IE"), bloco);
        c.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
        c.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
        c.UF = GetValueTag(QStringLiteral("UF"), bloco);
        if (FindString(QStringLiteral("<ender>"), bloco)) {
            preencheBloco(bloco, c, false);
            c.CEP = InsereHifenCep(c.CEP);
        }
        resultado = c.SituacaoCadastro == u"1" ? 0 : 1;
        if ((!ieCliente.isEmpty() && c.IE == ieCliente) || resultado == 0) break;
    }
    return resultado;
}

}  // namespace korva::services
