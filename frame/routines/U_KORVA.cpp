#include "frame/routines/U_KORVA.h"

#include "frame/module/DataModule_Library.h"
#include "platform/db/Format.h"

#include <QCoreApplication>
#include <libpq-fe.h>

namespace korva::frame {

bool LogAuditoriaHabilitado = false;

namespace {

const QString kAlias = QStringLiteral("Data_Base");

// A query of the routine's own on the module's database, connected.
struct Consulta : db::Query {
    Consulta() : db::Query(kAlias) { setDatabase(&BancoDoModulo()); }
};

// Upper case of the letters a to z only; accented letters stay as they are.
QString maiusculasAscii(QString s) {
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return s;
}

// The key as text, in the form the server reads for the column it is compared with.
QVariant chaveComoTexto(const QVariant& chave) {
    if (!chave.isValid() || chave.isNull()) return {};
    switch (chave.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(chave.toDouble(), 'g', QLocale::FloatingPointShortest);
        case QMetaType::Bool:
            return QString(chave.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        case QMetaType::QDateTime:
            return db::toServerDateTime(chave.toDateTime());
        case QMetaType::QDate:
            return chave.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        default:
            return chave.toString();
    }
}

QStringList linhasBusca(const QString& tabela, const QString& coluna, const QString& campoChave,
                        const QString& condicao) {
    QStringList sql{QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela +
                    QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :CHAVE")};
    if (!condicao.isEmpty()) sql << QStringLiteral("AND (") + condicao + u')';
    return sql;
}

}  // namespace

// ---------------------------------------------------------------- lookups

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& campoChave,
                    const QString& condicao, const QVariant& chave) {
    Consulta q;
    q.SetSQL(linhasBusca(tabela, coluna, campoChave, condicao));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chaveComoTexto(chave));
    q.Open();
    if (q.IsEmpty() || q.FieldCount() == 0) return {};
    return q.Fields(0).Value();
}

const CampoRegistro* RegistroEncontrado::FindParam(const QString& nome) const {
    for (const CampoRegistro& c : m_campos)
        if (c.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

const CampoRegistro& RegistroEncontrado::ParamByName(const QString& nome) const {
    const CampoRegistro* c = FindParam(nome);
    if (!c)
        throw db::Error(
            QCoreApplication::translate("U_KORVA", "Parâmetro '%1' não encontrado").arg(nome));
    return *c;
}

std::unique_ptr<RegistroEncontrado> BuscaRegistro(const QString& tabela, const QString& colunas,
                                                  const QString& campoChave,
                                                  const QString& condicao, const QVariant& chave) {
    Consulta q;
    q.SetSQL(linhasBusca(tabela, colunas, campoChave, condicao));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) return nullptr;
    auto registro = std::make_unique<RegistroEncontrado>();
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.Fields(i);
        registro->Add({f.FieldName(), f.DataType(), f.IsNull() ? QString() : f.AsString()});
    }
    return registro;
}

QVariant BuscaConfiguracao(const QString& coluna) {
    Consulta q;
    q.SetSQL(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KORVA.CONFIG_KORVA"));
    q.Open();
    if (q.IsEmpty()) return {};
    return q.FieldByName(coluna).Value();
}

// ---------------------------------------------------------------- the session

int RetornaEmpresa() {
    Consulta q;
    q.SetSQL(QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa() EMPRESA from dual"));
    q.Open();
    return int(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger());
}

QString RetornaNomeEmpresa(qint64 codigoEmpresa) {
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    Consulta q;
    q.SetSQL(QStringLiteral(
        "SELECT RAZAO_SOCIAL NOME FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty()) return {};
    return maiusculasAscii(q.FieldByName(QStringLiteral("NOME")).AsString());
}

std::unique_ptr<QImage> CarregaLogotipoEmpresa() {
    try {
        Consulta q;
        q.SetSQL(
            QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"
                           " WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA()"));
        q.Open();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull()) return nullptr;
        auto imagem = std::make_unique<QImage>();
        if (!imagem->loadFromData(q.FieldByName(QStringLiteral("LOGOTIPO")).Value().toByteArray()))
            return nullptr;
        return imagem;
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString RetornaUsuario() {
    Consulta q;
    q.SetSQL(QStringLiteral("select user \"USER\" from dual"));
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

int RetornaCodigoUsuario() {
    Consulta q;
    q.SetSQL(QStringLiteral("select KORVA.CODIGO_USUARIO() \"CODIGO_USER\" from dual"));
    q.Open();
    return int(q.FieldByName(QStringLiteral("CODIGO_USER")).AsInteger());
}

QDateTime DataHoraServidor() {
    Consulta q;
    // The clock now, not the start of the session's transaction.
    q.SetSQL(QStringLiteral(
        "SELECT date_trunc('second', clock_timestamp()::timestamp) \"Data\" FROM DUAL"));
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

// ---------------------------------------------------------------- keys

qint64 ProximoSequencial(const QString& sequencia) {
    QString nome = sequencia;
    while (nome.startsWith(u' ')) nome.remove(0, 1);
    while (nome.endsWith(u' ')) nome.chop(1);
    const QString falha =
        QStringLiteral("Sequence ") + nome + QCoreApplication::translate("U_KORVA", " não existe!");
    try {
        Consulta q;
        q.SetSQL(QStringLiteral("SELECT nextval(:SEQUENCIA::regclass) SEQUENCIAL FROM DUAL"));
        q.ParamByName(QStringLiteral("SEQUENCIA")).SetAsString(nome);
        q.Open();
        const db::Field& f = q.FieldByName(QStringLiteral("SEQUENCIAL"));
        if (q.IsEmpty() || f.IsNull()) throw db::Error(falha);
        return f.AsInteger();
    } catch (const std::exception&) {
        throw db::Error(falha);
    }
}

void LimpaClausulaIn(int chave) {
    Consulta q;
    q.SetSQL(QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(int chave, const QVariant& valor) {
    QString coluna;
    QVariant dado = valor;
    if (valor.isValid() && !valor.isNull()) {
        switch (valor.typeId()) {
            case QMetaType::Short:
            case QMetaType::UChar:
                coluna = QStringLiteral("NUMERO ) ");
                dado = valor.toInt();
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:  // the record engine's integer fields
            case QMetaType::Float:
            case QMetaType::Double:
                coluna = QStringLiteral("NUMERO ) ");
                break;
            case QMetaType::QDateTime:
            case QMetaType::QDate:
                coluna = QStringLiteral("DATA )");
                break;
            case QMetaType::QString:
                coluna = QStringLiteral("CARACTER ) ");
                break;
            case QMetaType::QByteArray:
                coluna = QStringLiteral("CARACTER ) ");
                dado = QString::fromUtf8(valor.toByteArray());
                break;
            default:
                break;
        }
    }
    if (coluna.isEmpty())
        throw db::Error(QCoreApplication::translate("U_KORVA", "Tipo de dado inválido!"));
    Consulta q;
    q.SetSQL(QStringList{QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , "), coluna,
                         QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.ParamByName(QStringLiteral("DADOS")).SetValue(dado);
    q.ExecSQL();
}

// ---------------------------------------------------------------- SQL text

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
    if (antigo.isEmpty()) return texto;
    QString resultado;
    qsizetype de = 0;
    for (;;) {
        const qsizetype achou = texto.indexOf(antigo, de, Qt::CaseSensitive);
        if (achou < 0) break;
        resultado += QStringView(texto).mid(de, achou - de);
        resultado += novo;
        de = achou + antigo.size();
    }
    resultado += QStringView(texto).mid(de);
    return resultado;
}

void SubstituiTextoSQL(db::Query& query, const QString& antigo, const QString& novo) {
    QStringList linhas = query.SQL();
    for (QString& linha : linhas) linha = SubstituiTexto(linha, antigo, novo);
    query.SetSQL(linhas);
}

void AtivaBlocoSQL(db::Query& query, const QStringList& blocos, bool ativar) {
    query.SetSQL(AtivaBlocoSQL(query.SQL().join(u'\n'), blocos, ativar));
}

QString AtivaBlocoSQL(QString texto, const QStringList& blocos, bool ativar) {
    for (const QString& nome : blocos) {
        const QString inicioAtivo = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString fimAtivo = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString inicioInativo = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString fimInativo = nome + QStringLiteral("(R)*/");
        const QString& s = ativar ? inicioInativo : inicioAtivo;
        const QString& e = ativar ? fimInativo : fimAtivo;
        const QString& s2 = ativar ? inicioAtivo : inicioInativo;
        const QString& e2 = ativar ? fimAtivo : fimInativo;
        // Each pass switches the first block left; the search goes on after it, so a block
        // once switched is never looked at again.
        qsizetype de = 0;
        for (;;) {
            const qsizetype ps = texto.indexOf(s, de);
            const qsizetype pe = texto.indexOf(e, de);
            if (ps < 0 && pe < 0) break;
            if (ps < 0 || pe < 0 || pe < ps + s.size())
                throw db::Error(QStringLiteral("Bloco %1 do SQL mal formado!").arg(nome));
            const qsizetype fim = pe + e.size();
            QString bloco = texto.mid(ps, fim - ps);
            bloco = SubstituiTexto(bloco, s, s2);
            bloco = SubstituiTexto(bloco, e, e2);
            bloco = ativar ? SubstituiTexto(bloco, QStringLiteral("::"), QStringLiteral(":"))
                           : SubstituiTexto(bloco, QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(ps) + bloco + texto.mid(fim);
            de = ps + bloco.size();
        }
    }
    return texto;
}

db::Query& AbreConsulta(std::unique_ptr<db::Query>& query, const QString& sql) {
    BancoDoModulo();
    query = std::make_unique<db::Query>(QStringLiteral("data_base"));
    query->SetSQL(sql);
    query->Open();
    return *query;
}

// ---------------------------------------------------------------- checks

int VerificaEntidadeAtiva(qint64 idEntidade) {
    Consulta q;
    q.SetSQL(
        QStringLiteral("SELECT ATIVA FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :id_entidade"));
    q.ParamByName(QStringLiteral("id_entidade")).SetAsInteger(idEntidade);
    q.Open();
    if (q.IsEmpty()) return 0;
    return int(q.FieldByName(QStringLiteral("ATIVA")).AsInteger());
}

bool RecursoApiHabilitado(const QString& interfaceApi, const QString& recurso) {
    Consulta q;
    q.SetSQL(QStringList{
        QStringLiteral("select 1"),
        QStringLiteral("  from KORVA_MAT.INTEGRACAO_API ia"),
        QStringLiteral("  join KORVA_MAT.INTEGRACAO_RECURSO ir on ir.id_integracao_api = "
                       "ia.id_integracao_api"),
        QStringLiteral(" where upper(ir.nome_recurso) = upper(:recurso)"),
        QStringLiteral("   and upper(ia.nome) like '%' || upper(:interface) || '%'"),
        QStringLiteral("   and ia.url is not null"),
    });
    q.ParamByName(QStringLiteral("recurso")).SetAsString(recurso);
    q.ParamByName(QStringLiteral("interface")).SetAsString(interfaceApi);
    q.Open();
    return !q.IsEmpty();
}

int ConsultaLiberacaoVencimento(qint64 codigoEmpresa, qint64 codigoFornecedor,
                                const QString& numeroTitulo, const QString& usuario,
                                const QDateTime& dataVencimento) {
    Consulta q;
    q.SetSQL(QStringList{
        QStringLiteral("select KORVA_FIN.PKG_TITULO_PAGAR.LiberacaoVencimentoPagar(:codigo_empresa,"
                       " :codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento)"
                       " LIBERACAO"),
        QStringLiteral("  from KORVA.DUAL"),
    });
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(codigoEmpresa);
    q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsInteger(codigoFornecedor);
    q.ParamByName(QStringLiteral("numero_titulo")).SetAsString(numeroTitulo);
    q.ParamByName(QStringLiteral("usuario_liberado")).SetAsString(usuario);
    q.ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(dataVencimento);
    q.Open();
    return int(q.FieldByName(QStringLiteral("LIBERACAO")).AsInteger());
}

bool VerificaConsultaSefaz(const QString& contexto, qint64 codigoEmpresa, qint64 idEntidade) {
    static const std::pair<const char*, const char*> chaves[] = {
        {"ENTIDADE", "CONSULTAR_SEFAZ_CADASTRO"},
        {"PEDIDO", "CONSULTAR_SEFAZ_PEDIDO"},
        {"ROMANEIO", "CONSULTAR_SEFAZ_ROMANEIO"},
        {"EXPEDICAO", "CONSULTAR_SEFAZ_EXPEDICAO"},
        {"FATSAIDA", "CONSULTAR_SEFAZ_FAT_SAIDA"},
        {"OCORIGINACAO", "CONSULTAR_SEFAZ_OC_ORIGINACAO"},
        {"FATORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
    };
    Consulta q;
    q.SetSQL(QStringList{
        QStringLiteral("SELECT CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO, "
                       "CONSULTAR_SEFAZ_ROMANEIO, CONSULTAR_SEFAZ_EXPEDICAO,"),
        QStringLiteral("       CONSULTAR_SEFAZ_FAT_SAIDA, CONSULTAR_SEFAZ_OC_ORIGINACAO, "
                       "CONSULTAR_SEFAZ_FAT_ORIGINACAO"),
        QStringLiteral("  FROM KORVA_VEN.PARAMETROS"),
        // A company of 0 means the session's current company.
        QStringLiteral(" WHERE CODIGO_EMPRESA = CASE WHEN COALESCE(:CODIGO_EMPRESA, 0) = 0"
                       " THEN KORVA.PKG_KORVA.Get_Empresa() ELSE :CODIGO_EMPRESA END"),
    });
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty()) return false;
    for (const auto& [nome, coluna] : chaves) {
        if (contexto != QLatin1String(nome)) continue;
        const db::Field& f = q.FieldByName(QLatin1String(coluna));
        if (f.IsNull() || f.AsFloat() != 1.0) return false;
        return VerificaConsultaSefazEntidade(idEntidade);
    }
    return false;
}

bool VerificaConsultaSefazEntidade(qint64 idEntidade) {
    Consulta q;
    q.SetSQL(QStringLiteral(
        "SELECT IGNORAR_CONSULTA_SEFAZ FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE"));
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(idEntidade);
    q.Open();
    const double ignorar =
        q.IsEmpty() ? 0.0 : q.FieldByName(QStringLiteral("IGNORAR_CONSULTA_SEFAZ")).AsFloat();
    return ignorar == 0.0 || idEntidade == 0;
}

// ---------------------------------------------------------------- audit log

namespace {

// A text array literal: every element quoted, an empty text as NULL (as an empty parameter).
QString arrayDeTextos(const QStringList& itens) {
    QStringList q;
    for (QString s : itens) {
        if (s.isEmpty()) {
            q << QStringLiteral("NULL");
            continue;
        }
        s.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        q << u'"' + s + u'"';
    }
    return u'{' + q.join(u',') + u'}';
}

}  // namespace

void LogAuditoria(const QString& observacao, const QString& acao, const QString& nomeJanela) {
    LogAuditoria(std::vector<EntradaAuditoria>{{observacao, acao}}, nomeJanela);
}

void LogAuditoria(const std::vector<EntradaAuditoria>& entradas, const QString& nomeJanela) {
    if (!LogAuditoriaHabilitado || entradas.empty()) return;
    db::Database& banco = BancoDoModulo();
    // A transaction the host opened on its own connection, unknown to the database object,
    // still must not be broken by a refused insert: that case gets a savepoint of its own.
    const bool transacaoDoHost = !banco.InTransaction() && banco.handle() &&
                                 PQtransactionStatus(banco.handle()) == PQTRANS_INTRANS;
    // The configuration's switch (0 = on; no row or null = off) and the user are checked by
    // the statement itself, so the entries cost one round trip.
    QStringList acoes, observacoes;
    for (const EntradaAuditoria& e : entradas) {
        acoes << e.acao;
        observacoes << e.observacao;
    }
    Consulta q;
    q.SetSQL(QStringList{
        QStringLiteral("INSERT INTO KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
        QStringLiteral("SELECT USER, date_trunc('second', clock_timestamp()::timestamp),"
                       " left(:form, 100), left(e.acao, 30), e.log"),
        QStringLiteral("  FROM unnest(CAST(:acoes AS text[]), CAST(:logs AS text[]))"
                       " WITH ORDINALITY AS e(acao, log, n)"),
        QStringLiteral(" WHERE (SELECT ativa_log_auditoria FROM KORVA.CONFIG_KORVA LIMIT 1) = 0"
                       "   AND upper(USER) <> 'KORVA'"),
        QStringLiteral(" ORDER BY e.n"),
    });
    q.ParamByName(QStringLiteral("form")).SetAsString(nomeJanela);
    q.ParamByName(QStringLiteral("acoes")).SetAsString(arrayDeTextos(acoes));
    q.ParamByName(QStringLiteral("logs")).SetAsString(arrayDeTextos(observacoes));
    if (transacaoDoHost) banco.execDirect("SAVEPOINT korva_log_auditoria");
    try {
        q.ExecSQL();
        if (transacaoDoHost) banco.execDirect("RELEASE SAVEPOINT korva_log_auditoria");
    } catch (const db::ConnectionLost&) {
        throw;
    } catch (const db::ServerError&) {
        if (transacaoDoHost)
            banco.execDirect(
                "ROLLBACK TO SAVEPOINT korva_log_auditoria; RELEASE SAVEPOINT korva_log_auditoria");
    }
}

}  // namespace korva::frame
