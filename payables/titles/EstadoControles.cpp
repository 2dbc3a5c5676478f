/*
 * Works out which title window controls are enabled, read-only and visible, in which colour, and
 * which origin items can be picked. EstadoDosControles runs its rules one after another over a
 * single ResultadoControles, and a later rule overwrites what an earlier one wrote, so a rule's
 * position is its priority. The rules write through Estado, and a property left empty at the end
 * is one that no rule decided. direitosPorSituacao has to run before ativaDesativa, which reads
 * the alteraDistribuicao it may have changed. The painting closes the sequence because it derives
 * colours from the final enabled states.
 */
#include "payables/titles/EstadoControles.h"

#include "payables/titles/TituloPagarRegras.h"

#include <initializer_list>

namespace korva::payables {

namespace {

using Nomes = std::initializer_list<const char*>;

// The controls the rules name, in groups.
const Nomes kEmpresa = {"DBEdit20", "b_Empresa"};
const Nomes kLocal = {"DBEdit13", "B_Local"};
const Nomes kEspecie = {"DBEdit15", "B_Especie"};
const Nomes kFornecedor = {"DBEdit2", "b_Fornecedor"};
const Nomes kMoeda = {"DBEdit4", "b_indice"};
const Nomes kVencimentos = {"DBDateEdit2", "DBDateEdit3"};
const Nomes kDesconto = {"MerlokDBCalcEdit4", "DBComboBox1", "DBDateEdit4"};
const Nomes kEncargos = {"dbMultaPerc", "dbMoraPerc",      "DBEdit12", "DBEdit8",
                         "DBEdit9",     "DBEdit16",        "DBEdit10", "DBEdit11",
                         "DBEdit14",    "dbEdtTaxaBoleto", "b_indice", "b_Banco"};
const Nomes kDistribuicao = {"b_adiciona", "b_modifica", "b_exclui"};
const Nomes kMemos = {"edmObservacao", "edmObservacaoPagEletronico"};
// The fields whose colour the closing loop derives from their enabled state. Colours that a rule
// gives to controls outside this list, DBEdit13 and DBComboBox1, stay as that rule wrote them.
const Nomes kPintados = {"DBEdit20",    "DBEdit15", "DBEdit1", "DBDateEdit1", "DBDateEdit2",
                         "DBDateEdit3", "DBEdit7",  "DBEdit2", "DBEdit4"};

// Writes the rules' decisions into a result it only refers to, so the result has to outlive it.
// Enabled, read-only, visible and colour are independent: setting one leaves the other three as
// they were.
class Estado {
  public:
    explicit Estado(ResultadoControles& r) : m_r(r) {}
    // operator[] creates the entry on first use, so even asking about a control through habilitado
    // adds it to the map, with its properties empty. The tax link step walks this map and reaches
    // just the names entered by then.
    EstadoControle& c(const char* nome) { return m_r.controles[QString::fromLatin1(nome)]; }
    void habilita(Nomes nomes, bool on) {
        for (const char* n : nomes) c(n).habilitado = on;
    }
    void leitura(Nomes nomes, bool ro) {
        for (const char* n : nomes) c(n).somenteLeitura = ro;
    }
    void visivel(Nomes nomes, bool on) {
        for (const char* n : nomes) c(n).visivel = on;
    }
    void cor(Nomes nomes, Cor cor) {
        for (const char* n : nomes) c(n).cor = cor;
    }
    // A control that no rule has enabled or disabled yet counts as enabled.
    bool habilitado(const char* nome) {
        const auto& h = c(nome).habilitado;
        return !h || *h;
    }
    void origem(int item, bool on) {
        // Positions outside the list are ignored, because its length depends on utilizaAcademico
        // while some rules use fixed positions.
        if (item >= 0 && item < int(m_r.itensOrigem.size())) m_r.itensOrigem[item] = on;
    }

  private:
    ResultadoControles& m_r;
};

bool origemComNota(const QString& o) {
    return o == Origem::NotaEntrada || o == Origem::Contrato || o == Origem::Adiantamento;
}

// The company field follows the replication rule.
void regraReplicacao(Estado& s, bool replicacao) {
    // Under replication the field is both disabled and read-only. A rule that wants the company
    // open again has to lift both, as step 18 does.
    s.habilita({"DBEdit20"}, !replicacao);
    s.leitura({"DBEdit20"}, replicacao);
    s.habilita({"b_Empresa"}, !replicacao);
}

// Step 12 of the show: the rights by state and approval.
void direitosPorSituacao(Estado& s, const EntradaControles& e, ResultadoControles& r) {
    const bool notaVisivel = origemComNota(e.origem);
    // A new title has no approval to respect, so its fields open here and the approval rules below
    // are skipped. alteraDistribuicao then keeps the value from the previous opening.
    if (e.modo == ModoTitulo::Insercao) {
        s.habilita({"RG_Origem", "DBEdit1", "DBEdit7"}, true);
        s.habilita(kEmpresa, true);
        s.habilita(kEspecie, true);
        s.habilita(kVencimentos, true);
        s.habilita(kMoeda, true);
        s.habilita(kFornecedor, true);
        s.visivel({"TabSheet6", "Label32"}, notaVisivel);
        return;
    }
    // Without payment approval in the configuration this step decides nothing, and the state comes
    // from the steps after it.
    if (!e.aprovacaoPagamento) return;
    // "A" and "V" count as approved; any other state, "N", "R" or an empty one, takes the open
    // branch below.
    const bool aprovada = e.situacaoAprovacao == u"A" || e.situacaoAprovacao == u"V";
    if (!aprovada) {
        s.habilita({"RG_Origem", "DBEdit1", "DBEdit7"}, true);
        s.habilita(kEspecie, true);
        s.habilita(kVencimentos, true);
        s.habilita(kMoeda, true);
        s.habilita(kFornecedor, true);
        s.habilita(kDesconto, true);
        s.cor({"DBComboBox1"}, Cor::Janela);
        s.visivel({"TabSheet6", "Label32"}, notaVisivel);
        regraReplicacao(s, e.replicacao);
        return;
    }
    // Approval locks the title's main data unless it is a forecast. DBEdit1 and the memos stay
    // open, and the forecast branch does not touch the supplier, the discount or the collection
    // place.
    if (e.origem != Origem::Previsao) {
        s.habilita(kLocal, false);
        s.habilita({"RG_Origem", "DBDateEdit1", "DBEdit7"}, false);
        s.habilita(kEspecie, false);
        s.habilita(kVencimentos, false);
        s.habilita(kMoeda, false);
        s.habilita(kFornecedor, false);
        s.habilita(kDesconto, false);
        s.cor({"DBComboBox1"}, Cor::Menu);
        s.habilita({"DBEdit1"}, true);
        s.visivel({"TabSheet6"}, true);
        s.leitura(kMemos, false);
    } else {
        s.habilita({"RG_Origem", "DBEdit1", "DBEdit7"}, true);
        s.habilita(kEspecie, true);
        s.habilita(kVencimentos, true);
        s.habilita(kMoeda, true);
        s.visivel({"TabSheet6"}, false);
    }
    regraReplicacao(s, e.replicacao);
    // Only approved titles get here. Without a staff row the optional is empty, and both the
    // buttons and the remembered right stay as they were.
    if (e.alterarDistribuicao) {
        s.habilita(kDistribuicao, *e.alterarDistribuicao);
        r.alteraDistribuicao = *e.alterarDistribuicao;
    }
}

// AtivaDesativaControle.
void ativaDesativa(Estado& s, const EntradaControles& e, ResultadoControles& r) {
    const Nomes editaveis = {"DBEdit4",         "dbMultaPerc", "dbMoraPerc", "DBEdit12", "DBEdit8",
                             "DBEdit9",         "DBEdit16",    "DBEdit10",   "DBEdit11", "DBEdit14",
                             "dbEdtTaxaBoleto", "b_indice",    "b_Banco"};
    // When the window edits, this branch returns before the locks below. It writes after step 12,
    // so the collection place, the currency and the distribution buttons are enabled here whatever
    // that step chose; species, supplier and due dates keep its choice.
    if (e.ativaOuDesativa) {
        regraReplicacao(s, e.replicacao);
        s.habilita(kLocal, true);
        s.leitura({"RG_Origem"}, false);
        s.visivel({"B_Novo"}, true);
        s.habilita({"Novo1", "b_parcela", "Adiciona1", "Modifica1", "Exclui1", "DBEdit1",
                    "b_Matricula", "b_AdicionaOcorrencia", "b_ExcluiOcorrencia", "DBGridAnexos"},
                   true);
        s.habilita(kDistribuicao, true);
        s.habilita(editaveis, true);
        s.leitura(kMemos, false);
        return;
    }
    s.habilita(kLocal, false);
    s.leitura({"RG_Origem"}, true);
    s.habilita({"b_parcela"}, true);
    // Uses the right as step 12 left it: the staff row's value for an approved title that has one,
    // otherwise the value kept from the previous opening.
    s.habilita(kDistribuicao, r.alteraDistribuicao);
    s.habilita({"Novo1", "Adiciona1", "Modifica1", "Exclui1", "B_Novo"}, false);
    s.habilita(editaveis, false);
    regraReplicacao(s, e.replicacao);
    const bool altera = e.alteraTituloPagar != 0;
    const Nomes travados = {"DBEdit15",    "B_Especie",   "DBEdit2", "b_Fornecedor",
                            "DBDateEdit2", "DBDateEdit3", "DBEdit7", "MerlokDBCalcEdit4",
                            "DBComboBox1", "DBDateEdit4", "DBEdit1", "b_Matricula"};
    // One company parameter opens or closes this whole group in a window that only shows: 0
    // disables it, any other value enables it, even where step 12 had locked the same fields for
    // an approved title.
    s.habilita(travados, altera);
    s.cor({"DBComboBox1"}, altera ? Cor::Janela : Cor::Menu);
    if (!altera) s.habilita({"DBDateEdit1"}, false);
    s.leitura({"edmObservacao"}, !altera);
    s.leitura({"edmObservacaoPagEletronico"}, true);
}

}  // namespace

ResultadoControles EstadoDosControles(const EntradaControles& e) {
    ResultadoControles r;
    r.alteraDistribuicao = e.alteraDistribuicaoAnterior;
    // Every origin item starts enabled, and the steps below switch single positions off by index.
    r.itensOrigem.assign(ItensOrigem(e.utilizaAcademico).size(), true);
    Estado s(r);
    const bool editando = e.modo != ModoTitulo::Consulta;

    direitosPorSituacao(s, e, r);                      // 12
    // An integrated title gets its origin group back even if approval had just locked it; later
    // steps can still close it.
    if (e.integrado) s.habilita({"RG_Origem"}, true);  // 13
    ativaDesativa(s, e, r);                            // 15
    if (e.metodoC) {                                   // 16
        if (e.recnoGravado) {
            s.habilita(kLocal, true);
            s.habilita(kFornecedor, true);
            s.cor({"DBEdit2"}, Cor::Janela);
        }
        // In edit mode the second branch is reached only without a stored integration number. The
        // place then needs more than one day to the original due date: 2 days enable it, 1 day or
        // no date disable it. The next condition can still reopen it.
        if (e.recnoGravado && editando)
            s.habilita(kLocal, true);
        else if (e.modo == ModoTitulo::Edicao)
            s.habilita(kLocal, e.diasAteVencimentoOriginal && *e.diasAteVencimentoOriginal > 1);
        if (e.modo == ModoTitulo::Edicao && (e.tituloDaLista || e.situacaoAprovacaoGravada == u"N"))
            s.habilita(kLocal, true);
    }
    // Payments lock the currency. The test on DBEdit4 keeps this step from reopening a currency
    // that an earlier step had closed.
    if (s.habilitado("DBEdit4")) s.habilita(kMoeda, !e.temPagamentos);  // 17
    if (s.habilitado("DBEdit4")) s.cor({"DBEdit4"}, e.temPagamentos ? Cor::Botao : Cor::Janela);
    // Step 15 has just applied the replication rule, so a new title needs its company field
    // enabled and its read-only mark removed here.
    if (e.modo == ModoTitulo::Insercao) {  // 18
        s.habilita(kEmpresa, true);
        s.leitura({"DBEdit20"}, false);
    }
    if (e.origem == Origem::NotaEntrada) {  // SugereLocalCobranca
        s.habilita(kLocal, !e.localCobrancaDoUsuario);
        s.cor({"DBEdit13"}, e.localCobrancaDoUsuario ? Cor::Menu : Cor::Janela);
    }
    // With utilizaAcademico both positions move up by one, conversion from 5 to 6 and payroll from
    // 6 to 7, so the two must change together.
    const int conversao = e.utilizaAcademico ? 6 : 5;  // 21
    const int folha = e.utilizaAcademico ? 7 : 6;
    if (e.origem == Origem::Conversao)
        s.habilita({"RG_Origem"}, false);
    else
        s.origem(conversao, false);
    if (editando) s.origem(folha, false);
    // A payroll title is closed field by field, leaving the electronic payment note writable. The
    // distribution buttons and b_parcela are not in the list and keep their earlier state.
    if (e.origem == Origem::FolhaPagamento) {  // 22
        s.habilita(
            {"DBEdit1",     "DBEdit2",       "DBEdit13",        "DBEdit15",          "DBEdit18",
             "DBEdit20",    "DBEdit4",       "DBEdit7",         "dbMultaPerc",       "dbMoraPerc",
             "DBEdit12",    "DBEdit8",       "DBEdit9",         "DBEdit14",          "DBEdit11",
             "DBEdit16",    "DBEdit10",      "dbEdtTaxaBoleto", "dbdtDocumento",     "B_Local",
             "b_Empresa",   "B_Especie",     "b_Fornecedor",    "B_Contrato",        "b_Matricula",
             "b_indice",    "b_Banco",       "DBDateEdit1",     "DBDateEdit2",       "DBDateEdit3",
             "DBDateEdit4", "edmObservacao", "DBComboBox1",     "MerlokDBCalcEdit4", "RG_Origem"},
            false);
        s.leitura({"edmObservacaoPagEletronico"}, false);
    }
    s.origem(2, false);  // 24
    if (e.origem == Origem::Adiantamento) {
        s.habilita({"RG_Origem", "b_parcela"}, false);
        s.habilita(kFornecedor, false);
    }
    const auto avulsa = DesabilitaOrigemAvulso(e.origem, e.listaVisivel);  // 25
    for (int i : avulsa.desabilitados) s.origem(i, false);
    // Applied after the disabled positions, so the item to enable wins even if it was switched off
    // above, item 2 included.
    if (avulsa.habilitado >= 0) s.origem(avulsa.habilitado, true);
    if (e.modo == ModoTitulo::Edicao && e.listaVisivel) {  // 26
        s.habilita({"DBEdit1", "DBEdit7", "DBEdit11", "RG_Origem"}, false);
        s.habilita(kEmpresa, false);
        s.habilita(kEspecie, false);
        s.habilita(kFornecedor, false);
        s.habilita(kVencimentos, false);
        s.habilita(kMoeda, false);
        s.habilita({"MerlokDBCalcEdit4", "DBDateEdit4"}, false);
    }
    if (e.tributacaoEntrada) {  // 27: everything off but what may still follow the tax link
        // The loop reaches only controls already named by some rule. The explicit list after it is
        // needed for those that may not be in the map yet, such as DBEdit18, dbdtDocumento and
        // B_Contrato, which otherwise only the payroll step names.
        for (auto& [nome, c] : r.controles) {
            (void)nome;
            c.habilitado = false;
        }
        s.habilita(
            {"RG_Origem",   "DBEdit1",         "DBEdit2",           "DBEdit7",       "DBEdit13",
             "DBEdit15",    "DBEdit18",        "DBEdit20",          "DBEdit4",       "DBDateEdit1",
             "DBDateEdit2", "DBDateEdit3",     "DBDateEdit4",       "dbdtDocumento", "b_Empresa",
             "B_Local",     "B_Especie",       "b_Fornecedor",      "B_Contrato",    "b_Matricula",
             "b_indice",    "b_Banco",         "dbMultaPerc",       "dbMoraPerc",    "DBEdit8",
             "DBEdit9",     "DBEdit10",        "DBEdit11",          "DBEdit12",      "DBEdit14",
             "DBEdit16",    "dbEdtTaxaBoleto", "MerlokDBCalcEdit4", "DBComboBox1",   "b_adiciona",
             "b_exclui",    "b_parcela",       "DBGridAnexos"},
            false);
        s.habilita({"b_modifica", "SpeedButton2", "SpeedButton3", "TabSheet5",
                    "b_AdicionaOcorrencia", "b_ExcluiOcorrencia"},
                   true);
        s.habilita(kMemos, true);
        s.leitura(kMemos, false);
    }
    // Runs after steps 26 and 27 so that a forecast in edit, with state "N" or "V", gets these
    // fields back even with the list shown or a tax link set. Company, supplier and currency are
    // not reopened.
    if (e.origem == Origem::Previsao && e.modo == ModoTitulo::Edicao &&  // 28
        (e.situacaoAprovacao == u"N" || e.situacaoAprovacao == u"V")) {
        s.habilita({"DBEdit7", "DBEdit1", "B_Especie", "RG_Origem"}, true);
        s.habilita(kVencimentos, true);
        s.habilita(kEspecie, true);
        s.cor({"DBDateEdit2", "DBDateEdit3", "DBEdit7", "DBEdit1", "DBEdit15"}, Cor::Janela);
        s.habilita(kMemos, true);
        s.leitura(kMemos, false);
        s.habilita(kDistribuicao, true);
        // Leaves item 3 as the choice among positions 0 to 6. Position 7, payroll with
        // utilizaAcademico, was already switched off by step 21 because this is edit mode.
        for (int i : {0, 1, 2, 4, 5, 6}) s.origem(i, false);
        s.origem(3, true);
    }
    if (e.origem == Origem::Contrato) {  // 30
        s.visivel({"B_Novo", "Novo1"}, false);
        s.habilita({"B_Novo", "Novo1"}, false);
        r.gravaAEsquerda = true;
    }
    // Placed after steps 12 and 18, so company and supplier stay closed even on a new title of
    // this origin.
    if (e.origem == Origem::NotaEntrada) {  // 31
        s.habilita(kEmpresa, false);
        s.habilita(kFornecedor, false);
    }
    // Overrides whatever earlier steps decided for the issue date. It stands before the painting
    // because DBDateEdit1 is one of the painted fields.
    s.habilita({"DBDateEdit1"}, e.dataEmissaoHabilitada);  // 33 (AjustaDataEmissao)
    for (const char* n : kPintados)                        // 32
        s.cor({n}, s.habilitado(n) ? Cor::Janela : Cor::Botao);
    return r;
}

}  // namespace korva::payables
