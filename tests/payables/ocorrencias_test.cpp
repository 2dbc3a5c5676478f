// The occurrences of a title: the complement rules as a table of cases, the deletion rights
// and order against the demo plant (ties of the creation time broken by the key), and the tab
// with its dialog: an occurrence added through the dialog, a refused post, a deletion after the
// question and a stale deletion.
#include "frame/bases/GravacaoRegistro.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/occurrences/OcorrenciaRegras.h"
#include "payables/occurrences/PaginaOcorrencias.h"
#include "payables/occurrences/TF_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditMask.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;

TEST(RegraComplemento, Table) {
    // One occurrence type and the expected state of its complement editor. An empty texto means
    // that the rule sets no text, which differs from setting ".".
    struct Caso {
        int complemento;
        const char* tipo;
        const char* campo;
        bool habilitado;
        const char* mascara;
        std::optional<QString> texto;
        std::optional<QColor> cor;
    };
    // Only complemento 1 opens the question of which kind it is; 0 and 2 give a disabled editor
    // with "." whatever the type says. Within kind C the field code decides: U brings in the first
    // value passed, "NF-77", R the second, "BB-0042", G closes the editor, and another code such
    // as X leaves it open without a text. The colour is checked apart from the enabled state: V is
    // disabled and still has the window colour.
    const Caso casos[] = {
        {0, "D", "", false, "", QStringLiteral("."), ui::colors::clMenu},
        {2, "C", "U", false, "", QStringLiteral("."), ui::colors::clMenu},
        {1, "D", "", true, "!99/99/0000;0;", std::nullopt, ui::colors::clWindow},
        {1, "C", "U", true, "", QStringLiteral("NF-77"), ui::colors::clWindow},
        {1, "C", "R", true, "", QStringLiteral("BB-0042"), ui::colors::clWindow},
        {1, "C", "G", false, "", QStringLiteral("."), ui::colors::clBtnFace},
        {1, "C", "X", true, "", std::nullopt, ui::colors::clWindow},
        {1, "V", "", false, "", QStringLiteral("."), ui::colors::clWindow},
        {1, "N", "", true, "", std::nullopt, ui::colors::clWindow},
    };
    for (const Caso& c : casos) {
        TipoOcorrencia t;
        t.complemento = c.complemento;
        t.tipoComplemento = QString::fromLatin1(c.tipo);
        t.campoModificacao = QString::fromLatin1(c.campo);
        const EstadoComplemento e = RegraComplemento(t, "NF-77", "BB-0042");
        // Joins the three inputs into a label such as "1CU", so that a failure tells which row it
        // came from.
        const std::string nome = std::to_string(c.complemento) + c.tipo + c.campo;
        EXPECT_EQ(e.habilitado, c.habilitado) << nome;
        EXPECT_EQ(e.mascara, QString::fromLatin1(c.mascara)) << nome;
        EXPECT_EQ(e.texto, c.texto) << nome;
        EXPECT_EQ(e.cor, c.cor) << nome;
    }
}

TEST(RegraComplemento, ADateIsStoredAsItsEightDigitsDayFirst) {
    // The slashes belong to the mask and are not stored: 05/03/2024 becomes 05032024, which is 5
    // March and not 3 May.
    EXPECT_EQ(ui::EditMask::parse("!99/99/0000;0;").unmasked("05/03/2024"), "05032024");
}

TEST(MensagensOcorrencia, NameTheUserAndTheType) {
    // The whole text is compared, spacing and accents included, so any change of wording in the
    // message functions has to be made here as well.
    EXPECT_EQ(MsgTipoNaoPermitido("ana", "Protesto"),
              "Operação não permitida! Usuário: \"ana\", não tem permissão na oocorrencia a "
              "pagar: \"Protesto\".  Por favor, verifique!");
    EXPECT_EQ(MsgExclusaoNaoPermitida("ana"),
              "Operação não permitida! Usuário: \"ana\", não tem permissão na Ocorrência à "
              "pagar.  Por favor, verifique!");
    EXPECT_EQ(MsgOcorrenciaLogistica("12"),
              "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (12). Por "
              "favor, efetue a exclusão pela tela de Ocorrência de Logística.");
}

namespace {

// An SQL expression, pasted unquoted into the insert. Occurrences that share it have the same
// creation time, which leaves the key as the only way to order them.
const std::string kMesmoSegundo = "timestamp '2026-01-05 10:00:00'";

// The session's user: the demo gives the first clerk the right to delete occurrences and the
// restricted type 8; the fixture gives them to the user the module connects as.
const std::string& kUsuario = korva::test::kErpRole;

struct Ocorrencias : test_support::PlantaTitulos {
    void SetUp() override {
        // The base fixture is set up first, because the statements below need its database and
        // connection.
        PlantaTitulos::SetUp();
        sql("insert into korva_fin.ocorrencia_pagar_usuario (codigo_ocorrencia, usuario) values "
            "(8, '" +
            kUsuario +
            "');"
            "update korva_rh.funcionario set permite_excluir_ocorrencia = 1 where username = '" +
            kUsuario + "'");
    }
    // An occurrence of `tipo` on title 880114, created at `criacao`.
    void ocorrencia(qint64 id, int tipo, const std::string& criacao,
                    const std::string& extra = "NULL, NULL, NULL") {
        // The creation time goes in as an SQL expression, so a fixed timestamp and
        // localtimestamp(0) both work. The default of extra fills its last three columns: note,
        // origin and observation.
        sql("insert into korva_fin.historico_ocorrencia (id_historico_ocorrencia, "
            "sequencial_titulo_pagar, codigo_ocorrencia, complemento, usuario, data_criacao, "
            "sequencial_nota_entrada, origem, observacao) values (" +
            std::to_string(id) + ", 880114, " + std::to_string(tipo) + ", '.', '" + kUsuario +
            "', " + criacao + ", " + extra + ")");
    }
    // Reads a stored occurrence back into the form that the deletion checks take, so they can be
    // tested without a window. The title is set to 880114 because the fixture inserts its
    // occurrences there.
    OcorrenciaGravada gravada(qint64 id) {
        db::Query q;
        // The subquery gives null for an occurrence that no logistics row points to. The fields
        // are read by position further down, so the order of this select list must match them.
        q.SetSQL(
            "select codigo_ocorrencia, sequencial_nota_entrada, origem, observacao, "
            "(select id_ocorrencia_logistica from korva_fin.ocorrencia_logistica l where "
            "l.id_historico_ocorrencia = h.id_historico_ocorrencia) from "
            "korva_fin.historico_ocorrencia h where id_historico_ocorrencia = :ID");
        q.ParamByName("ID").SetValue(id);
        q.Open();
        OcorrenciaGravada o;
        o.id = id;
        o.titulo = 880114;
        o.tipo = q.Fields(0).Value();
        o.notaEntrada = q.Fields(1).Value();
        o.origem = q.Fields(2).AsString();
        o.observacao = q.Fields(3).AsString();
        o.idLogistica = q.Fields(4).Value();
        return o;
    }
    // An empty text means that the deletion is allowed, so both outcomes can be compared with
    // EXPECT_EQ.
    QString recusa(qint64 id) {
        const auto r = VerificaAntesDeExcluir(gravada(id));
        return r ? r->mensagem : QString();
    }
    // Deletes straight in the table, past the checks, to bring the title into the state that the
    // next expectations need.
    void apaga(qint64 id) {
        sql("delete from korva_fin.historico_ocorrencia where id_historico_ocorrencia = " +
            std::to_string(id));
    }
};

}  // namespace

TEST_F(Ocorrencias, TitleUpdatingOnesGoInReverseOrderTiesBrokenByKey) {
    // A, B and C of a title-updating type, created in the same second.
    for (qint64 id : {9701, 9702, 9703}) ocorrencia(id, 6, kMesmoSegundo);
    ocorrencia(9704, 2, "timestamp '2026-01-04 10:00:00'");  // not title-updating
    EXPECT_EQ(recusa(9701), MsgOcorrencia::OrdemExclusao);
    EXPECT_EQ(recusa(9702), MsgOcorrencia::OrdemExclusao);
    EXPECT_EQ(recusa(9703), QString());
    apaga(9703);
    EXPECT_EQ(recusa(9701), MsgOcorrencia::OrdemExclusao);
    EXPECT_EQ(recusa(9702), QString());
    EXPECT_EQ(recusa(9704), QString()) << "other types go in any order";
    // A later creation time wins over a higher key.
    ocorrencia(9700, 3, "timestamp '2026-01-05 10:01:00'");
    // 9700 has the lowest key but was created a minute later, so it must go before 9702. It is
    // also of type 3, not 6, so the order runs across the title-updating types and not within each
    // one.
    EXPECT_EQ(recusa(9702), MsgOcorrencia::OrdemExclusao);
    EXPECT_EQ(recusa(9700), QString());
}

TEST_F(Ocorrencias, AutomaticAndLogisticsOccurrencesAreRefused) {
    // The refusal needs three things together: an entry note, origin 'A' and an observation that
    // starts with "(CVF)" in capitals. The two rows below each lack one, the capitals in 9712 and
    // the note in 9713, and may be deleted.
    ocorrencia(9711, 2, "localtimestamp(0)", "9001, 'A', '(CVF) vencimento em dias fixos'");
    ocorrencia(9712, 2, "localtimestamp(0)", "9001, 'A', '(cvf) digitada pelo usuário'");
    ocorrencia(9713, 2, "localtimestamp(0)", "NULL, 'A', '(CVF) sem nota'");
    ocorrencia(9714, 2, "localtimestamp(0)");
    // The values go in by column order: the logistics occurrence 31 points to occurrence 9714. The
    // number 31 is what the message must show.
    sql("insert into korva_fin.ocorrencia_logistica values (31, 9714)");
    EXPECT_EQ(recusa(9711), MsgOcorrencia::Automatica);
    EXPECT_EQ(recusa(9712), QString());
    EXPECT_EQ(recusa(9713), QString());
    // The logistics link is tested by a function of its own, which the order and automatic checks
    // do not stand in for.
    const auto r = VerificaLogistica(gravada(9714));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, MsgOcorrenciaLogistica("31"));
    EXPECT_FALSE(VerificaLogistica(gravada(9713)));
}

TEST_F(Ocorrencias, DeletingNeedsTheStaffRightThenTheType) {
    ocorrencia(9721, 8, "localtimestamp(0)");  // restricted to the user
    ocorrencia(9722, 2, "localtimestamp(0)");
    // The fixture gave this user both the staff right and the restricted type, so there is no
    // refusal. The steps below take them away one by one to show which message belongs to which.
    EXPECT_FALSE(VerificaDireitoExclusao(gravada(9721), QString::fromStdString(kUsuario)));
    sql("delete from korva_fin.ocorrencia_pagar_usuario");
    auto r = VerificaDireitoExclusao(gravada(9721), QString::fromStdString(kUsuario));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, MsgExclusaoNaoPermitida(QString::fromStdString(kUsuario)));
    sql("update korva_rh.funcionario set permite_excluir_ocorrencia = 0 where username = '" +
        kUsuario + "'");
    // Uses the occurrence of type 2, which is not tied to a user, so the missing staff right alone
    // causes this refusal.
    r = VerificaDireitoExclusao(gravada(9722), QString::fromStdString(kUsuario));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, MsgOcorrencia::SemPermissaoExcluir);
    // A user without a staff row is treated like one whose right is 0 and gets the same message.
    r = VerificaDireitoExclusao(gravada(9722), "sem_cadastro");
    ASSERT_TRUE(r) << "no staff row";
    EXPECT_EQ(r->mensagem, MsgOcorrencia::SemPermissaoExcluir);
    EXPECT_EQ(r->tipo, ui::mtInformation);
}

TEST_F(Ocorrencias, TheDialogAddsAnOccurrenceWithTheTitleNumberAndRefusesAnEmptyComplement) {
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(d.Editando());
        // Leaves an unsaved change in the title. The new occurrence must not be stored ahead of
        // it, and the first query after the window closes looks for this text.
        d.Titulo().FieldByName("OBSERVACAO").SetAsString("Mudado antes da ocorrência");
        PaginaOcorrencias& p = *d.Ocorrencias;
        ASSERT_TRUE(p.b_add_ocorrencia->Enabled());
        const int antes = p.Q_HistoricoOcorrencia.RecordCount();
        bool rodou = false;
        // The click below opens a modal dialog and returns only when it is closed, so the steps
        // inside it are scheduled first and run from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* o = qobject_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia*>(
                QApplication::activeModalWidget());
            ASSERT_TRUE(o);
            // An assertion inside a lambda leaves the lambda alone and not the test. The flag lets
            // the outer function see that the steps got past the cast.
            rodou = true;
            ui::guarded([&] {
                db::Query& q = p.Q_HistoricoOcorrencia;
                EXPECT_FALSE(o->ui().MerlokDBDateTimeEdit1->Enabled());
                // A type without complement first: "." and the editor off.
                q.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(6);
                // The handler for leaving the type editor is called directly, since setting the
                // field from code moves no focus.
                o->DBEdit1Exit();
                EXPECT_EQ(q.FieldByName("COMPLEMENTO").AsString(), ".");
                EXPECT_FALSE(o->ui().MerlokMaskEdit1->Enabled());
                // Then one that takes the title number, changed by the user.
                q.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(4);
                o->DBEdit1Exit();
                EXPECT_EQ(q.FieldByName("DESCRICAO_OCORRENCIA").AsString(),
                          "Confirmação do número do título");
                EXPECT_EQ(o->ui().MerlokMaskEdit1->Text(), "5521");
                // Type 4 requires a complement, so emptying the suggested number has to stop the
                // post. The record stays in insert and can be corrected without opening the dialog
                // again.
                o->ui().MerlokMaskEdit1->SetText(QString());
                EXPECT_THROW(q.Post(), db::Abort);
                EXPECT_EQ(ultima(), MsgOcorrencia::InformeComplemento);
                EXPECT_EQ(q.State(), db::DatasetState::Insert);
                o->ui().MerlokMaskEdit1->SetText("5521/A");
                q.FieldByName("OBSERVACAO").SetAsString("Número conferido com a nota");
                // The dialog's save: the row alone, in a transaction of its own.
                frame::GravaRegistro(q, {});
            });
            // Closes the dialog if it is still open; its modal loop would otherwise keep the click
            // below from returning.
            if (o->Showing()) o->B_SairClick();
        });
        p.b_add_ocorrenciaClick();
        EXPECT_TRUE(rodou);
        EXPECT_EQ(p.Q_HistoricoOcorrencia.RecordCount(), antes + 1);
        EXPECT_EQ(d.Titulo().State(), db::DatasetState::Edit) << "reloaded and back in edit";
    });
    EXPECT_EQ(valor("select observacao from korva_fin.titulo_pagar where "
                    "sequencial_titulo_pagar = 880113"),
              "Mudado antes da ocorrência")
        << "the title was saved before its occurrence";
    // The comparison of the date with current_date turns into the text "true" when joined to the
    // others, so one string checks complement, user and date together.
    EXPECT_EQ(valor("select complemento || ' ' || usuario || ' ' || (data = current_date) from "
                    "korva_fin.historico_ocorrencia where codigo_ocorrencia = 4 and "
                    "sequencial_titulo_pagar = 880113"),
              QString::fromStdString("5521/A " + kUsuario + " true"));
}

TEST_F(Ocorrencias, ARestrictedTypeIsRefusedOnLeavingTheEditorAndAtThePost) {
    // Takes away every grant for restricted types, the one the fixture gave for type 8 included.
    sql("delete from korva_fin.ocorrencia_pagar_usuario");
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaOcorrencias& p = *d.Ocorrencias;
        db::Query& q = p.Q_HistoricoOcorrencia;
        q.Append();
        q.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(8);
        // A complement is supplied so that the type is the only thing left to refuse.
        q.FieldByName("COMPLEMENTO").SetAsString(".");
        const QString msg =
            MsgTipoNaoPermitido(QString::fromStdString(kUsuario), "Suspensão judicial");
        EXPECT_THROW(q.Post(), db::Abort);
        EXPECT_EQ(ultima(), msg);
        q.Cancel();
    });
}

TEST_F(Ocorrencias, ExcluiAsksDeletesInItsTransactionAndAStaleRowIsRefused) {
    // Both share one second, so the key decides and 9732 has to go before 9731.
    for (qint64 id : {9731, 9732}) ocorrencia(id, 6, kMesmoSegundo);
    comDetalhe(880114, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaOcorrencias& p = *d.Ocorrencias;
        db::Query& q = p.Q_HistoricoOcorrencia;
        ASSERT_TRUE(q.Locate("ID_HISTORICO_OCORRENCIA", 9731));
        ui::Dialogs::queueAnswer(ui::mrYes);
        // Answering Yes does not get round the order: 9731 is refused while the later 9732 exists.
        EXPECT_THROW(p.b_del_ocorrenciaClick(), db::Abort);
        EXPECT_EQ(ultima(), MsgOcorrencia::OrdemExclusao);
        ASSERT_TRUE(q.Locate("ID_HISTORICO_OCORRENCIA", 9732));
        ui::Dialogs::queueAnswer(ui::mrNo);
        p.b_del_ocorrenciaClick();
        EXPECT_EQ(q.RecordCount(), 2);
        // Positions the dataset on 9732 before the stored row changes, so it still holds the old
        // complement when the deletion is tried.
        ASSERT_TRUE(q.Locate("ID_HISTORICO_OCORRENCIA", 9732));
        // Another workstation changes the row meanwhile: the deletion is refused.
        sql("update korva_fin.historico_ocorrencia set complemento = 'x' where "
            "id_historico_ocorrencia = 9732");
        ui::Dialogs::queueAnswer(ui::mrYes);
        EXPECT_THROW(p.b_del_ocorrenciaClick(), db::StaleRow);
        // Reloads the rows. The same deletion now works because the dataset knows the complement
        // 'x' that was stored meanwhile.
        p.Abre();
        ASSERT_TRUE(q.Locate("ID_HISTORICO_OCORRENCIA", 9732));
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.b_del_ocorrenciaClick();
        p.Abre();
        EXPECT_EQ(q.RecordCount(), 1);
    });
    EXPECT_EQ(valor("select string_agg(id_historico_ocorrencia::text, ',') from "
                    "korva_fin.historico_ocorrencia where sequencial_titulo_pagar = 880114"),
              "9731");
}

// A refused post puts the focus in the field its message names: the type the user may not use,
// or the empty complement of a type that asks for one.
TEST_F(Ocorrencias, ARefusedPostFocusesTheFieldItsMessageNames) {
    sql("delete from korva_fin.ocorrencia_pagar_usuario where codigo_ocorrencia = 8");
    // deixado is the control that has the focus before the post and campo the one expected to have
    // it afterwards. They differ in both rows, so the test fails if the focus simply stays put.
    struct Caso {
        int tipo;
        QString complemento, mensagem;
        const char *deixado, *campo;
    } casos[] = {
        {8, ".", MsgTipoNaoPermitido(QString::fromStdString(kUsuario), "Suspensão judicial"),
         "MerlokMaskEdit1", "DBEdit1"},
        {4, "", MsgOcorrencia::InformeComplemento, "DBEdit1", "MerlokMaskEdit1"},
    };
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        PaginaOcorrencias& p = *d.Ocorrencias;
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* o = qobject_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia*>(
                QApplication::activeModalWidget());
            ASSERT_TRUE(o);
            rodou = true;
            db::Query& q = p.Q_HistoricoOcorrencia;
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.tipo);
                // A type that takes a complement opens its editor; then the case's type.
                q.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(4);
                // Leaving the type editor with type 4 enables the complement editor. A disabled
                // widget cannot take the focus, and the first case has to start from that editor.
                ui::guarded([&] { o->DBEdit1Exit(); });
                // The case's type is set without running the exit handler again, so the complement
                // editor stays as type 4 left it.
                q.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(c.tipo);
                q.FieldByName("COMPLEMENTO").SetAsString(c.complemento);
                o->findChild<QWidget*>(c.deixado)->setFocus();
                // Clears the earlier messages, so the one read after the post was produced by this
                // post and not by the case before.
                ui::Dialogs::reset();
                EXPECT_THROW(q.Post(), db::Abort);
                EXPECT_EQ(ultima(), c.mensagem);
                EXPECT_EQ(test_support::focado(*o), c.campo);
                EXPECT_EQ(q.State(), db::DatasetState::Insert);
            }
            // The record is still an unsaved insert when the dialog closes, so an answer is queued
            // in advance for the question that this may raise.
            ui::Dialogs::queueAnswer(ui::mrNo);
            if (o->Showing()) o->B_SairClick();
        });
        p.b_add_ocorrenciaClick();
        EXPECT_TRUE(rodou);
    });
}
