#include "payables/attachments/AnexoArquivo.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/titles/TituloPagarRegras.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Atalhos.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QStringDecoder>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <cstring>
#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva::payables {

namespace {

const ui::Traducao t("AnexoArquivo");

// The characters NomeArquivoValido turns into "_".
const QString kProibidos = QStringLiteral(" \"%*,./:<>?\\|");

bool abreNoDesktop(const QString& caminho) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

AbridorArquivo& abridor() {
    static AbridorArquivo a = abreNoDesktop;
    return a;
}

// The main connection's server, database, user and password, for a connection of its own.
QStringList parametrosDe(db::Database& principal) {
    QStringList out;
    if (PQconninfoOption* opts = PQconninfo(principal.handle())) {
        static const char* usados[] = {"host", "hostaddr", "port",     "dbname",
                                       "user", "password", "passfile", "sslmode"};
        for (PQconninfoOption* o = opts; o->keyword; ++o) {
            if (!o->val || !*o->val) continue;
            for (const char* k : usados)
                if (qstrcmp(o->keyword, k) == 0)
                    out << QString::fromUtf8(o->keyword) + u'=' + QString::fromUtf8(o->val);
        }
        PQconninfoFree(opts);
    }
    return out;
}

}  // namespace

QString ExtensaoArquivo(const QString& nomeArquivo) {
    const qsizetype ponto = nomeArquivo.lastIndexOf(u'.');
    if (ponto < 0) return {};
    const QString extensao = nomeArquivo.mid(ponto);
    for (qsizetype i = 1; i < extensao.size(); ++i)
        if (kProibidos.contains(extensao[i])) return {};
    return extensao;
}

std::optional<RecusaAnexo> VerificaAnexo(const QString& nomeArquivo, const QString& descricao) {
    if (nomeArquivo.isEmpty()) return RecusaAnexo{MsgAnexo::SemArquivo, CampoAnexo::Arquivo};
    if (descricao.isEmpty()) return RecusaAnexo{MsgAnexo::SemDescricao, CampoAnexo::Descricao};
    if (nomeArquivo.size() > kTamanhoNomeAnexo)
        return RecusaAnexo{MsgAnexo::NomeLongo.arg(kTamanhoNomeAnexo), CampoAnexo::Arquivo};
    if (descricao.size() > kTamanhoDescricaoAnexo)
        return RecusaAnexo{MsgAnexo::DescricaoLonga.arg(kTamanhoDescricaoAnexo),
                           CampoAnexo::Descricao};
    return std::nullopt;
}

QString NomeArquivoTemporario(const QString& nomeArquivo) {
    const QString extensao = ExtensaoArquivo(nomeArquivo);
    const QString base = NomeArquivoValido(
        extensao.isEmpty() ? nomeArquivo : frame::SubstituiTexto(nomeArquivo, extensao, QString()));
    const QString nome = base + extensao;
    // "", "." and ".." name no file of the folder.
    if (base.isEmpty() && (extensao.isEmpty() || extensao == u"."))
        return QStringLiteral("_") + extensao;
    return nome;
}

QByteArray CaminhoNativo(const QString& caminho) {
    const QByteArray direto = QFile::encodeName(caminho);
    struct stat st {};
    if (::stat(direto.constData(), &st) == 0 || !caminho.contains(QChar::ReplacementCharacter))
        return direto;
    const QFileInfo info(caminho);
    const QByteArray pasta = QFile::encodeName(info.path());
    QByteArray achado;
    if (DIR* d = ::opendir(pasta.constData())) {
        while (const dirent* e = ::readdir(d))
            if (QFile::decodeName(QByteArray(e->d_name)) == info.fileName()) {
                achado = pasta + '/' + QByteArray(e->d_name);
                break;
            }
        ::closedir(d);
    }
    return achado.isEmpty() ? direto : achado;
}

QString NomeArquivoLegivel(const QString& caminho) {
    const QByteArray nativo = CaminhoNativo(caminho);
    const QByteArray nome = nativo.mid(nativo.lastIndexOf('/') + 1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(nome);
    return utf8.hasError() ? QString::fromLatin1(nome) : texto;
}

QByteArray LeArquivoLocal(const QString& caminho) {
    const QByteArray nativo = CaminhoNativo(caminho);
    const int fd = ::open(nativo.constData(), O_RDONLY | O_CLOEXEC);
    QFile arquivo;
    if (fd < 0 || !arquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString motivo = QString::fromLocal8Bit(strerror(errno));
        if (fd >= 0) ::close(fd);
        throw db::Error(t("Não foi possível ler o arquivo %1: %2").arg(caminho, motivo));
    }
    const QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        throw db::Error(
            t("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    return conteudo;
}

QString PastaAnexos() {
    // The user's own folder, by login (the account's, not what the environment claims).
    const passwd* conta = ::getpwuid(::geteuid());
    const QString usuario = conta && conta->pw_name && *conta->pw_name
                                ? QFile::decodeName(conta->pw_name)
                                : QString::number(::geteuid());
    const QString pasta =
        QDir(QDir::tempPath()).filePath(QStringLiteral("TOLVAREN-") + NomeArquivoValido(usuario));
    const QByteArray nativo = QFile::encodeName(pasta);
    if (::mkdir(nativo.constData(), 0700) != 0 && errno != EEXIST)
        throw db::Error(t("Não foi possível criar a pasta %1: %2")
                            .arg(pasta, QString::fromLocal8Bit(strerror(errno))));
    struct stat st {};
    if (::lstat(nativo.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        throw db::Error(t("A pasta %1 não é uma pasta do usuário.").arg(pasta));
    if ((st.st_mode & 0077) != 0 && ::chmod(nativo.constData(), 0700) != 0)
        throw db::Error(t("Não foi possível proteger a pasta %1: %2")
                            .arg(pasta, QString::fromLocal8Bit(strerror(errno))));
    return pasta;
}

QString GravaArquivoTemporario(const QString& nomeArquivo, const QByteArray& conteudo) {
    const QString caminho = QDir(PastaAnexos()).filePath(NomeArquivoTemporario(nomeArquivo));
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
        !arquivo.commit())
        throw db::Error(
            t("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    return caminho;
}

void InstalaAbridorArquivo(AbridorArquivo a) {
    abridor() = a ? std::move(a) : AbridorArquivo(abreNoDesktop);
}

void AbreArquivo(const QString& caminho) {
    if (!abridor()(caminho))
        throw db::Error(t("Não foi possível abrir o arquivo %1.").arg(caminho));
}

std::optional<ConteudoAnexo> LeAnexoTitulo(db::Database& principal, qint64 idAnexo) {
    // The role the main connection works as (the ERP role once the host set it).
    QString papel;
    {
        db::Query q;
        q.setDatabase(&principal);
        q.SetSQL(
            QStringLiteral("SELECT CASE WHEN current_user <> session_user THEN "
                           "CAST(current_user AS text) END"));
        q.Open();
        papel = q.Fields(0).AsString();
    }
    db::Database anexos(QStringLiteral("Data_Anexos"));
    anexos.Params = parametrosDe(principal);
    anexos.AfterConnect = [papel](db::Database& d) {
        db::Query q;
        q.setDatabase(&d);
        if (!papel.isEmpty()) {
            q.SetSQL(QStringLiteral("SELECT set_config('role', :PAPEL, false)"));
            q.ParamByName(QStringLiteral("PAPEL")).SetValue(papel);
            q.Open();
            q.Close();
        }
        q.SetSQL(QStringLiteral("CALL KORVA.SET_NLS_PARAMETERS()"));
        q.ExecSQL();
    };
    anexos.Open();
    // The content comes in binary form: a file of many megabytes is not sent as hex text.
    const std::string chave = std::to_string(idAnexo);
    const char* valores[] = {chave.c_str()};
    PGresult* r = PQexecParams(anexos.handle(),
                               "SELECT nome_arquivo, arquivo FROM korva_fin.titulo_pagar_anexos "
                               "WHERE id_titulo_pagar_anexos = $1::numeric",
                               1, nullptr, valores, nullptr, nullptr, 1);
    std::optional<ConteudoAnexo> out;
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const QString erro = ok ? QString() : QString::fromUtf8(PQerrorMessage(anexos.handle()));
    if (ok && PQntuples(r) == 1)
        out = ConteudoAnexo{QString::fromUtf8(PQgetvalue(r, 0, 0), PQgetlength(r, 0, 0)),
                            PQgetisnull(r, 0, 1)
                                ? QByteArray()
                                : QByteArray(PQgetvalue(r, 0, 1), PQgetlength(r, 0, 1))};
    PQclear(r);
    anexos.Close();
    if (!ok) throw db::Error(erro.trimmed());
    return out;
}

std::optional<ConteudoAnexo> LeAnexoNotaEntrada(const QString& tipo, qint64 idAnexo) {
    const QString sql = tipo == u"N"
                            ? QStringLiteral(
                                  "SELECT nome_arquivo, arquivo FROM korva_mat.nota_entrada_anexos "
                                  "WHERE id_nota_entrada_anexos = :ID")
                            : QStringLiteral(
                                  "SELECT nome_arquivo, arquivo FROM korva_fin.titulo_pagar_anexos "
                                  "WHERE id_titulo_pagar_anexos = :ID");
    db::Query q;
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("ID")).SetValue(idAnexo);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return ConteudoAnexo{q.Fields(0).AsString(), q.Fields(1).Value().toByteArray()};
}

void GravaConteudoAnexo(qint64 idAnexo, const QByteArray& conteudo) {
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar_anexos SET arquivo = :ARQUIVO WHERE "
                           "id_titulo_pagar_anexos = :ID"),
            {{"ARQUIVO", conteudo}, {"ID", idAnexo}});
}

}  // namespace korva::payables
