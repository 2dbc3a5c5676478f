// The reader of the modality window over a socat pseudo-terminal pair, once the window has
// closed: a code that arrives then has no record to take it and is dropped quietly, also while
// the title list that owns the window is being destroyed. And a reader unplugged while the
// window is open: every indicator says so.
#include "../platform/serial/par_pty.h"
#include "exemplos.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "janela_planta.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/codes/LeitorCodBar.h"
#include "payables/satellites/PaginaModalidade.h"

#include <QLabel>

#include <QTest>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct LeitorJanela : test_support::PlantaModalidade {
    // A bills modality of Sicredi on the title, and the workstation's reader on `porta`.
    void prepara(qint64 id, const QString& porta) {
        korva::test::ownerExec(nome, "insert into korva_pcp.parametro_balanca values (" +
                                         std::to_string(frame::RetornaEmpresa()) + ", '" +
                                         frame::RetornaNomeEstacao().toUpper().toStdString() +
                                         "', '" + porta.toStdString() +
                                         "', 9600, 8, 1, 'Nenhum', 'Nenhum')");
        sql("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
            "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
            "codigo_banco_modalidade) values (" +
            std::to_string(id) + ", 880113, 100.00, '11', 'Forma', 748)");
    }
    QString linhaGravada(qint64 id) {
        return valor(QStringLiteral("select xmin::text || ' ' || valor || ' ' || "
                                    "coalesce(codigo_barra_boleto, '-') from "
                                    "korva_fin.titulo_pagar_modalidade where "
                                    "id_titulo_pagar_modalidade = %1")
                         .arg(id));
    }
};

TEST_F(LeitorJanela, ACodeReadAfterTheWindowClosedIsDroppedAndTheListIsDestroyedCleanly) {
    ParPty par;
    ASSERT_TRUE(par.pronto());
    prepara(9701, par.leitor);
    const QString antes = linhaGravada(9701);
    const QByteArray codigo = (exemplos::codBarraArrecadacao(u'1', u'8', "00000012345", "0123",
                                                             "2027011500000000000000001") +
                               "\r\n")
                                  .toLatin1();
    QPointer<Janela> janela;
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9701));
        naJanelaAberta([&] { m.SpeedButton2Click(); },
                       [&](Janela& j) {
                           janela = &j;
                           EXPECT_TRUE(j.ComPortLeitor.aberta());
                       },
                       Ativa::Nao);
        ASSERT_TRUE(janela);
        EXPECT_FALSE(janela->Showing());
        // The port stays open between showings; what it reads now has no record to go to.
        ui::Dialogs::reset();
        ASSERT_TRUE(par.escreve(codigo));
        QTest::qWait(400);
        EXPECT_FALSE(ui::Dialogs::last()) << ultima().toStdString();
        EXPECT_EQ(m.Q_Titulo_Modalidade.State(), db::DatasetState::Browse);
    });
    // A code still in flight while the list, its title and the window go.
    ASSERT_TRUE(par.escreve(codigo.left(20)));
    QTest::qWait(100);
    ASSERT_TRUE(par.escreve(codigo.mid(20)));
    lista.reset();
    QTest::qWait(300);
    EXPECT_TRUE(janela.isNull());
    EXPECT_FALSE(ui::Dialogs::last()) << ultima().toStdString();
    EXPECT_EQ(linhaGravada(9701), antes);
}

TEST_F(LeitorJanela, AnUnpluggedReaderTurnsEveryIndicatorOffWithoutAWord) {
    auto par = std::make_unique<ParPty>();
    ASSERT_TRUE(par->pronto());
    prepara(9702, par->leitor);
    comDetalhe(880113, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
        payables::PaginaModalidade& m = *d.Modalidade;
        ASSERT_TRUE(m.Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", 9702));
        naJanelaAberta(
            [&] { m.SpeedButton2Click(); },
            [&](Janela& j) {
                const auto rotulos = [&] {
                    QStringList r;
                    for (const IndicadorLeitor& i : IndicadoresLeitor())
                        if (auto* l = j.findChild<QLabel*>(i.rotulo)) r << l->text();
                    r.removeDuplicates();
                    return r;
                };
                ASSERT_TRUE(j.ComPortLeitor.aberta());
                EXPECT_EQ(rotulos(), QStringList{kLeitorAtivado});
                ui::Dialogs::reset();
                par->desliga();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !j.ComPortLeitor.aberta(); }, 5000));
                EXPECT_EQ(rotulos(), QStringList{kLeitorDesativado});
                EXPECT_TRUE(j.ComPortLeitor.aguardaReligar()) << "it waits to be plugged again";
                EXPECT_FALSE(ui::Dialogs::last()) << ultima().toStdString();
                EXPECT_TRUE(j.Showing());
            },
            Ativa::Nao);
    });
}

}  // namespace
