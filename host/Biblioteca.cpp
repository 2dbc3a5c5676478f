#include "host/Biblioteca.h"

#include "frame/filters/FiltroPadrao.h"
#include "frame/lookups/PesquisaGlobal.h"
#include "frame/lookups/PesquisaGlobal2.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/lookups/PesquisaGlobal5Report.h"
#include "frame/module/DataModule_Library.h"
#include "frame/module/F_Erro.h"
#include "frame/module/Modulo.h"
#include "frame/routines/U_KORVA.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "orders/ConsultaCadastro.h"
#include "orders/list/OrdemCompra.h"
#include "orders/monitoring/ClienteNicePlanet.h"
#include "orders/transitions/Webhook.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "services/OrdemCompraAnimais.h"
#include "services/TF_SEFAZ.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QPointer>

namespace korva::host {

namespace {

bool g_carregado = false;
bool g_criouAplicacao = false;
bool g_tratadorInstalado = false;
ui::ExceptionHandler g_tratadorAnterior;

// The application object of a host that has none of its own.
void garanteAplicacao() {
    if (qApp) return;
    static int argc = 1;
    static char nome[] = "korva_pec";
    static char* argv[] = {nome, nullptr};
    new QApplication(argc, argv);
    g_criouAplicacao = true;
}

void instalaTratador() {
    if (g_tratadorInstalado) return;
    g_tratadorAnterior =
        ui::setApplicationExceptionHandler([](const std::exception* e, const QString& mensagem) {
            if (frame::F_Erro)
                frame::F_Erro->Translate(e, mensagem);
            else
                ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
        });
    g_tratadorInstalado = true;
}

void removeTratador() {
    if (!g_tratadorInstalado) return;
    ui::setApplicationExceptionHandler(std::move(g_tratadorAnterior));
    g_tratadorAnterior = nullptr;
    g_tratadorInstalado = false;
}

void anexa(db::Database& banco, PGconn* conexao) {
    if (!conexao)
        throw db::Error(QStringLiteral(
            "DBSync: a conexão com o banco de dados não foi informada pelo sistema."));
    if (PQstatus(conexao) != CONNECTION_OK)
        throw db::ConnectionLost(QStringLiteral(
            "DBSync: a conexão com o banco de dados recebida do sistema não está aberta."));
    banco.attach(conexao);
}

}  // namespace

std::function<QDateTime(const QDateTime& servidor)> RelogioLocal = [](const QDateTime& servidor) {
    bool ok = false;
    const double desvio = qEnvironmentVariable("KORVA_TEST_LOCAL_CLOCK_SKEW").toDouble(&ok);
    if (ok) return servidor.addMSecs(qint64(desvio * 1000.0));
    return QDateTime::currentDateTime();
};

bool ModuloCarregado() {
    return g_carregado;
}

bool TratadorInstalado() {
    return g_tratadorInstalado;
}

void CarregaModulo() {
    if (g_carregado) return;
    garanteAplicacao();
    // The shared lookup dialogs, then the error window and the data module.
    frame::F_PesquisaGlobal = ui::Form::make<frame::TF_PesquisaGlobal>(nullptr);
    frame::F_PesquisaGlobal2 = ui::Form::make<frame::TF_PesquisaGlobal2>(nullptr);
    frame::F_PesquisaGlobal5 = ui::Form::make<frame::TF_PesquisaGlobal5>(nullptr);
    frame::F_PesquisaGlobal5Report = ui::Form::make<frame::TF_PesquisaGlobal5Report>(nullptr);
    for (ui::Form* f :
         std::initializer_list<ui::Form*>{frame::F_PesquisaGlobal, frame::F_PesquisaGlobal2,
                                          frame::F_PesquisaGlobal5, frame::F_PesquisaGlobal5Report})
        frame::ObjetosDoModulo::Adota(f);
    frame::RegistraFiltrosPadrao();
    frame::F_Erro = ui::Form::make<frame::TF_Erro>(nullptr);
    frame::ObjetosDoModulo::Adota(frame::F_Erro);
    frame::DataModule_Library = new frame::TDataModule_Library(qApp);
    frame::ObjetosDoModulo::Adota(frame::DataModule_Library);
    g_carregado = true;
}

QStringList LeParametrosSessao(db::Database& banco) {
    QStringList linhas;
    {
        db::Query q;
        q.setDatabase(&banco);
        q.SetSQL(QStringList{
            QStringLiteral("SELECT * FROM KORVA.KORVA_SESSION"),
            QStringLiteral(" WHERE NAME LIKE '*BDE*%'"),
            QStringLiteral(" ORDER BY N_VALUE"),
        });
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QString nome = q.FieldByName(QStringLiteral("NAME")).AsString();
            nome.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
            linhas << nome + u'=' + q.FieldByName(QStringLiteral("C_VALUE")).AsString();
        }
    }
    db::Query apaga;
    apaga.setDatabase(&banco);
    apaga.SetSQL(QStringLiteral("DELETE FROM KORVA.KORVA_SESSION WHERE NAME LIKE '*BDE*%'"));
    apaga.ExecSQL();
    return linhas;
}

int IdiomaDosParametros(const QStringList& parametros) {
    bool ok = false;
    const int idioma = frame::TDataModule_Library::Parametro(parametros, QStringLiteral("LANGUAGE"))
                           .trimmed()
                           .toInt(&ok);
    if (!ok || idioma < ui::langPortuguese || idioma > ui::langEnglish) return ui::langPortuguese;
    return idioma;
}

void DBSync(PGconn* conexao) {
    CarregaModulo();
    instalaTratador();
    db::Database& banco = frame::DataModule_Library->Database1;
    // A new handle of the host leaves the open windows' rows and cached changes in place: they
    // are written on the new connection.
    anexa(banco, conexao);
    // Each row is one parameter, whatever its value holds (a line break included).
    banco.Params = LeParametrosSessao(banco);
    frame::DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(
        IdiomaDosParametros(banco.Params));
}

void InstalaLigacoes() {
    // The module's windows: the purchase-order list opened by Ex_F_OrdemCompra.
    orders::RegistraOrdemCompra();
    orders::InstalaConsultaCnpj(ConsultaCnpjNosServicos);
    // The payment-modality window of the title tabs.
    modalidades::InstalaJanelaModalidade();
    orders::InstalaEnvioOrdemCompraAnimais([](const QString& id, const QString& operacao) {
        services::IntegraOrdemCompraAnimais(id, operacao);
    });
    orders::monitoramento::InstalaCliente(
        [] { return orders::monitoramento::ClienteNicePlanet(); });
}

QString PreparaSessaoPrograma(PGconn* conexao, int idioma, qint64 empresa) {
    const std::string codigoEmpresa = std::to_string(empresa);
    const std::string codigoIdioma = std::to_string(idioma);
    const auto executa = [&](const char* sql, const std::string* valor) {
        const char* v[] = {valor ? valor->c_str() : nullptr};
        PGresult* r = PQexecParams(conexao, sql, valor ? 1 : 0, nullptr, v, nullptr, nullptr, 0);
        QString erro;
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            // The server's message alone, without its prefix and context lines.
            const char* primaria = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            erro = QString::fromUtf8(primaria ? primaria : PQerrorMessage(conexao)).trimmed();
        }
        PQclear(r);
        return erro;
    };
    for (const auto& [sql, valor] :
         std::initializer_list<std::pair<const char*, const std::string*>>{
             {"CALL korva.set_nls_parameters()", nullptr},
             {"CALL korva.pkg_korva__set_empresa($1::numeric)", &codigoEmpresa},
             {"INSERT INTO korva.korva_session (name, n_value, c_value) VALUES "
              "('*BDE*LANGUAGE', 1, $1)",
              &codigoIdioma}})
        if (QString erro = executa(sql, valor); !erro.isEmpty()) return erro;
    return {};
}

ui::Form* AbreListaTitulos(PGconn* conexao) {
    CarregaModulo();
    DBSync(conexao);
    InstalaLigacoes();
    auto* lista = ui::Form::make<payables::TF_Titulo_Pagar>(nullptr);
    // A screen of 1280x800 holds the list with its frame.
    lista->resize(QRect(0, 0, 1280, 800).marginsRemoved(ui::Moldura(*lista)).size());
    return lista;
}

bool RelogiosMuitoDiferentes(const QDateTime& servidor, const QDateTime& local) {
    constexpr qint64 tresHoras = 3 * 60 * 60 * 1000;  // 0.125 day
    return servidor.addMSecs(-tresHoras) > local || servidor.addMSecs(tresHoras) < local;
}

Status Ex_F_OrdemCompra(bool modal) {
    CarregaModulo();
    // Only on the host's session: the module never connects by itself from the environment.
    if (!frame::DataModule_Library || !frame::DataModule_Library->Database1.Connected())
        throw db::Error(kMensagemNaoConectado);
    ui::Form* janela = frame::CriaJanela(kJanelaOrdemCompra, modal);
    if (janela) frame::ObjetosDoModulo::Adota(janela);
    return ExibeOrdemCompra(janela, modal);
}

Status ExibeOrdemCompra(ui::Form* janela, bool modal) {
    // A modal window is freed whatever happens; a non-modal one only when it could not be
    // shown.
    struct Libera {
        QPointer<ui::Form> janela;
        bool sempre;
        bool exibida = false;
        ~Libera() {
            if (janela && (sempre || !exibida)) frame::ObjetosDoModulo::Libera(janela);
        }
    } libera{janela, modal};

    const QDateTime servidor = frame::DataHoraServidor();
    const QDateTime local = RelogioLocal(servidor);
    if (!modal) {
        if (!janela) return NadaAExibir;
        janela->Show();
        libera.exibida = true;
        return Ok;
    }
    if (RelogiosMuitoDiferentes(servidor, local)) {
        ui::MessageDlg(kMensagemRelogio, ui::mtWarning, ui::mbOK);
        return RelogioDiferente;
    }
    if (!janela) return NadaAExibir;
    janela->ShowModal();
    return Ok;
}

void LibExit() {
    if (!g_carregado) return;
    removeTratador();
    if (frame::F_Erro) {
        frame::TF_Erro* erro = frame::F_Erro;
        frame::F_Erro = nullptr;
        frame::ObjetosDoModulo::Libera(erro);
    }
    // The other windows (lists opened by Ex_F_OrdemCompra among them), then the data module.
    frame::DataModule_Library = nullptr;
    // Every lookup dialog goes, the multi-select one too: nothing of the module outlives it.
    frame::F_PesquisaGlobal = nullptr;
    frame::F_PesquisaGlobal2 = nullptr;
    frame::F_PesquisaGlobal5 = nullptr;
    frame::F_PesquisaGlobal5Report = nullptr;
    frame::ObjetosDoModulo::LiberaTodos();
    frame::LimpaJanelasExportadas();
    g_carregado = false;
    if (g_criouAplicacao) {
        delete qApp;
        g_criouAplicacao = false;
    }
}

int ConsultaCnpjNosServicos(QWidget* owner, const QString& cnpj, const QString& uf,
                            qint64 empresa) {
    static QPointer<services::TF_SEFAZ> F_SEFAZ;
    if (!F_SEFAZ || F_SEFAZ->parentWidget() != owner)
        F_SEFAZ = ui::Form::make<services::TF_SEFAZ>(owner);
    return F_SEFAZ->ConsultaCNPJ(empresa, cnpj, uf);
}

}  // namespace korva::host
