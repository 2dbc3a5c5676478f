// The save checks of an order, in their order, over gathered facts.
#include "orders/list/ValidacaoOrdem.h"

#include <gtest/gtest.h>

using namespace korva::orders;

namespace {

// An order in edit that passes every check.
FatosOrdem aprovada() {
    FatosOrdem f;
    f.numero = "15230";
    f.codigoEmpresa = 1;
    f.situacaoArmazenada = f.situacaoAntiga = "PE";
    f.temPecuarista = f.temPropriedade = true;
    f.idProprietario = 101;
    f.idPropriedade = 501;
    f.dataAbate = QDate(2026, 5, 10);
    f.dataAbaixo = QDate(2026, 5, 7);
    f.dataAcima = QDate(2026, 5, 13);
    f.nomePecuarista = "João Batista Ferreira";
    f.nomeAssessor = "Assessor";
    f.cabeca = "40";
    f.temParametroOrdem = f.temParametros = true;
    f.codigoPecuarista = "2001";
    f.sigla = "UE";
    return f;
}

ConsultasOrdem consultas(int sefaz = 0, bool resposta = true) {
    ConsultasOrdem c;
    c.consultaCnpj = [sefaz](const QString&, const QString&, qint64) { return sefaz; };
    c.semAcerto = [] { return true; };
    c.recebimentoComDonoAntigo = [] { return true; };
    c.existeNotaEntrada = [] { return false; };
    c.pergunta = [resposta](const QString&) { return resposta; };
    return c;
}

}  // namespace

TEST(ValidaOrdem, EachRuleRefusesWithItsMessageInOrder) {
    struct Caso {
        int regra;
        void (*muda)(FatosOrdem&);
        const char* inicio;  // start of the message
        TipoRecusa tipo;
        const char* foco;
    } casos[] = {
        {1, [](FatosOrdem& f) { f.existeEscalaFechada = f.pecuaristaMudou = true; },
         "ATENÇÃO! Operação não Permitida!. Escala de Abate", TipoRecusa::Aviso, ""},
        {2, [](FatosOrdem& f) { f.situacaoArmazenada = "FE"; },
         "ATENÇÃO! Operação Cancelada, a situação", TipoRecusa::Aviso, ""},
        {3, [](FatosOrdem& f) { f.temPecuarista = false; },
         "ATENÇÃO! É necessário informar o Pecuarista!", TipoRecusa::Aviso, "DBEdit2"},
        {4, [](FatosOrdem& f) { f.temPropriedade = false; },
         "ATENÇÃO! É necessário informar a Propriedade Rural!", TipoRecusa::Aviso, "DBEdit3"},
        {5, [](FatosOrdem& f) { f.recebimentoDoPecuarista = f.propriedadeMudou = true; },
         "Já existe Recebimento para essa Ordem de Compra !\r\n", TipoRecusa::Caixa, ""},
        {6,
         [](FatosOrdem& f) {
             f.inserindo = f.consultaSefaz = f.temCadastroSefaz = true;
             f.tipoEntidade = "J";
             f.documento = "1";  // the stand-in answers 1 for document "1"
         },
         "ATENÇÃO! O CNPJ do Pecuarista não está ativo.", TipoRecusa::Aviso, "DBEdit2"},
        {7,
         [](FatosOrdem& f) {
             f.pecuaristaMudou = true;
             f.nomePecuarista = "nao";
         },
         "", TipoRecusa::Silenciosa, ""},
        {8, [](FatosOrdem& f) { f.propriedadeDoProprietario = false; },
         "ATENÇÃO! A proriedade rural informada não pertence a este produtor.", TipoRecusa::Aviso,
         ""},
        {10, [](FatosOrdem& f) { f.faturada = true; },
         "Operação não Permitida!\r\nOrdem de Compra Faturada!", TipoRecusa::Aviso, ""},
        {11, [](FatosOrdem& f) { f.utilizaValidade = f.janelaVisivel = true; },
         "Operação não Permitida!\r\nA Data do Abate não poderá", TipoRecusa::Aviso, ""},
        {12,
         [](FatosOrdem& f) {
             f.bloqueio = {true, "Embargo"};
         },
         "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo", TipoRecusa::Caixa, ""},
        {13, [](FatosOrdem& f) { f.dataAbate = QDate(2026, 5, 14); },
         "A Data do Abate deve estar entre: 07/05/2026 A 13/05/2026", TipoRecusa::Aviso,
         "MerlokDBDateTimeEdit2"},
        {16, [](FatosOrdem& f) { f.carNulo = f.validaCar = true; },
         "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não "
         "possui o Cadastro Ambiental.",
         TipoRecusa::Aviso, ""},
        {17, [](FatosOrdem& f) { f.compradorNulo = f.informarComprador = true; },
         "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não "
         "possui o Comprador Informado.",
         TipoRecusa::Aviso, ""},
        {18, [](FatosOrdem& f) { f.temParametroOrdem = false; },
         "Não existe parametros de Ordem de Compra de Gado configurado para a empresa 1.",
         TipoRecusa::Aviso, ""},
        {19, [](FatosOrdem& f) { f.temParametros = false; },
         "Não existe parametros de Compra de Gado configurado para a empresa 1.", TipoRecusa::Aviso,
         ""},
        {20, [](FatosOrdem& f) { f.terceiroOk = false; },
         "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
         "Pecuarista 2001 - João Batista Ferreira",
         TipoRecusa::Aviso, "DBEdit2"},
        {21, [](FatosOrdem& f) { f.utilizaRastreabilidade = f.siglaNula = true; },
         "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\"", TipoRecusa::Aviso,
         "DBEdt_Procedencia"},
        {22, [](FatosOrdem& f) { f.habilitadoUe = f.destinoVazio = true; },
         "A empresa da Ordem de Compra está com o parâmetro", TipoRecusa::Aviso,
         "DBEdt_Procedencia"},
        {23, [](FatosOrdem& f) { f.assessorInformado = true, f.assessorAtivo = false; },
         "Atenção! Esse Assessor Pecuário encontra-se inativado", TipoRecusa::Erro, ""},
        {24, [](FatosOrdem& f) { f.pecuaristaInformado = true, f.pecuaristaAtivo = false; },
         "Atenção! Esse Pecuarista encontra-se inativado", TipoRecusa::Erro, ""},
        {25,
         [](FatosOrdem& f) {
             f.exigeConferencia = f.destinoMudou = f.recebimentoSemConferencia = true;
         },
         "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra 15230 possui "
         "Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.",
         TipoRecusa::Aviso, ""},
        {26,
         [](FatosOrdem& f) {
             f.inserindo = true;
             f.validarCotaOc = 2;
             f.dataFiltroPreco = QDate(2026, 5, 10);
         },
         "Atenção! Não existe tabela de Preço vigente na data 10/05/2026. Por favor verifique!",
         TipoRecusa::Erro, ""},
        {27, [](FatosOrdem& f) { f.idPropriedadeRecebimento = 501; },
         "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação.",
         TipoRecusa::Erro, ""},
    };
    for (const Caso& caso : casos) {
        FatosOrdem f = aprovada();
        caso.muda(f);
        ConsultasOrdem c = consultas(f.documento == "1" ? 1 : 0, f.nomePecuarista != "nao");
        ResultadoValidacao r = ValidaOrdem(f, c);
        ASSERT_TRUE(r.recusa) << "rule " << caso.regra;
        EXPECT_EQ(r.recusa->regra, caso.regra);
        EXPECT_TRUE(!*caso.inicio || r.recusa->mensagem.startsWith(QString::fromUtf8(caso.inicio)))
            << caso.regra << ": " << r.recusa->mensagem.toStdString();
        EXPECT_EQ(r.recusa->tipo, caso.tipo) << caso.regra;
        EXPECT_EQ(r.recusa->foco, QString::fromLatin1(caso.foco)) << caso.regra;
        EXPECT_FALSE(r.efeitos.reescreveRecebimentos) << "a refusal leaves nothing to write";
    }
    // Two refusals at once: the earlier rule speaks.
    FatosOrdem f = aprovada();
    f.temPropriedade = false;
    f.faturada = true;
    f.idPropriedadeRecebimento = 501;
    EXPECT_EQ(ValidaOrdem(f, consultas()).recusa->regra, 4);
}

TEST(ValidaOrdem, SlaughterWindowBoundsAreInclusive) {
    for (auto [dia, passa] : {std::pair{6, false}, {7, true}, {13, true}, {14, false}}) {
        FatosOrdem f = aprovada();
        f.dataAbate = QDate(2026, 5, dia);
        auto r = ValidaOrdem(f, consultas());
        EXPECT_EQ(!r.recusa, passa) << dia;
    }
}

TEST(ValidaOrdem, RegistryAnswersAndWhoIsAsked) {
    struct Caso {
        int status;
        const char* tipo;
        bool inserindo, mudouPropriedade;
        int chamadas;
        bool recusa;
    } casos[] = {
        {0, "J", true, false, 1, false},  {1, "J", true, false, 1, true},
        {-1, "J", true, false, 1, true},  {9, "J", true, false, 1, false},
        {1, "F", true, false, 0, false},   // a natural person is never asked
        {1, "J", false, false, 0, false},  // an edit that keeps the property is not asked
        {1, "J", false, true, 1, true},
    };
    for (const Caso& c : casos) {
        FatosOrdem f = aprovada();
        f.inserindo = c.inserindo;
        f.propriedadeMudou = c.mudouPropriedade;
        f.consultaSefaz = f.temCadastroSefaz = true;
        f.tipoEntidade = c.tipo;
        f.documento = "28559665000159";
        f.uf = "MS";
        int chamadas = 0;
        ConsultasOrdem q = consultas();
        q.semAcerto = [] { return false; };
        q.consultaCnpj = [&](const QString& doc, const QString& uf, qint64 empresa) {
            ++chamadas;
            EXPECT_EQ(doc, "28559665000159");
            EXPECT_EQ(uf, "MS");
            EXPECT_EQ(empresa, 1);
            return c.status;
        };
        auto r = ValidaOrdem(f, q);
        EXPECT_EQ(chamadas, c.chamadas) << c.status << c.tipo;
        EXPECT_EQ(bool(r.recusa), c.recusa) << c.status << c.tipo;
    }
}

TEST(ValidaOrdem, RancherChangeQuestion) {
    struct Caso {
        bool semAcerto, recebimentoAntigo, nota, resposta;
        bool pergunta, recusa, reescreve;
    } casos[] = {
        {true, true, false, true, true, false, true},
        {true, false, true, true, true, false, true},
        {true, true, false, false, true, true, false},   // No keeps the row in edit
        {false, true, true, true, false, false, false},  // a settlement: no question
        {true, false, false, true, false, false, false},
    };
    for (const Caso& c : casos) {
        FatosOrdem f = aprovada();
        f.pecuaristaMudou = true;
        bool perguntou = false;
        ConsultasOrdem q = consultas();
        q.semAcerto = [&] { return c.semAcerto; };
        q.recebimentoComDonoAntigo = [&] { return c.recebimentoAntigo; };
        q.existeNotaEntrada = [&] { return c.nota; };
        q.pergunta = [&](const QString&) {
            perguntou = true;
            return c.resposta;
        };
        auto r = ValidaOrdem(f, q);
        EXPECT_EQ(perguntou, c.pergunta);
        EXPECT_EQ(bool(r.recusa), c.recusa);
        EXPECT_EQ(r.efeitos.reescreveRecebimentos, c.reescreve);
    }
    // Only the remarks changed: neither the registry nor the question.
    FatosOrdem f = aprovada();
    f.consultaSefaz = f.temCadastroSefaz = true;
    f.tipoEntidade = "J";
    bool chamou = false;
    ConsultasOrdem q = consultas();
    q.consultaCnpj = [&](const QString&, const QString&, qint64) { return chamou = true, 1; };
    q.pergunta = [&](const QString&) { return chamou = true; };
    EXPECT_FALSE(ValidaOrdem(f, q).recusa);
    EXPECT_FALSE(chamou);
}

TEST(ValidaOrdem, DerivedValuesOfAPassedOrder) {
    FatosOrdem f = aprovada();
    f.inserindo = true;
    f.outrasNoDia = 3;
    f.validarCotaOc = 2;
    f.tabelaPreco = 7;
    f.utilizaContratoMp = 1;
    f.contrato = ContratoMp{12, QDate(2026, 1, 1), QDate(2026, 12, 31), 30};
    f.ativaAlcada = f.modificando = true;
    f.idModificaOc = 4;
    auto r = ValidaOrdem(f, consultas());
    ASSERT_FALSE(r.recusa);
    EXPECT_EQ(r.efeitos.campoResource, 3);
    EXPECT_EQ(r.efeitos.idPrecoOriginacao, 7);
    ASSERT_TRUE(r.efeitos.contrato);
    EXPECT_EQ(r.efeitos.contrato->idContratoMp, 12);
    EXPECT_TRUE(r.efeitos.reprocessaAlcada);
    EXPECT_EQ(r.efeitos.textoCalendario,
              "O.C: Nº 15230\r\nPec: João Batista Ferreira\r\nAss: Assessor\r\nCabeças: 40");

    // In edit: a position only after a date change; a price table only when none is set.
    FatosOrdem e = aprovada();
    e.validarCotaOc = 2;
    e.tabelaPreco = 7;
    e.precoOriginacaoNulo = false;
    r = ValidaOrdem(e, consultas());
    EXPECT_FALSE(r.efeitos.campoResource);
    EXPECT_FALSE(r.efeitos.idPrecoOriginacao);
    e.tabelaPreco.reset();
    e.precoOriginacaoNulo = true;
    EXPECT_FALSE(ValidaOrdem(e, consultas()).recusa) << "an edit without a table keeps none";
}

TEST(ValidaOrdem, NothingIsCheckedWhileATransitionRefreshes) {
    FatosOrdem f;
    f.atualizandoSituacao = true;
    auto r = ValidaOrdem(f, consultas());
    EXPECT_FALSE(r.recusa);
    EXPECT_FALSE(r.verificou);
}
