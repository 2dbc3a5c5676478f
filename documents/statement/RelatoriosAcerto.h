#pragma once
// The three statement reports of a settlement (layout A, layouts B and C, the contract
// layout) with their data sets and companions, opened for one statement and drawn by the
// report engine for the preview, the printer and the PDF of the e-mail.
#include "documents/statement/AcertoRegras.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>
#include <optional>

namespace korva::documents {

// What one statement is made of: the window's fields at the moment of the command.
struct EntradaAcerto {
    qint64 ordem = 0;
    db::Decimal adiantamento;
    bool filtraLotes = true;
    bool informaAdiantamento = false;
    bool reciboUnico = false;
    bool graxaria = false;
    db::Decimal aliquotaFunrural;  // percent, as the order detail holds it
    bool possuiContrato = false;
    bool imprimirContasBancarias = false;
};

class RelatoriosAcerto {
  public:
    RelatoriosAcerto();
    ~RelatoriosAcerto();

    db::Query Q_Parametros, Q_Parametro_Compra, Q_RelatorioA, Q_RelatorioB, Q_RelatorioContrato,
        Q_AcertoFormaPagamento, Q_PesagemFeto, Q_ResumoQualidadeB, Q_ResumoIdadeB, Q_NotasProdutor,
        Q_ContasBancariasEntidade, Q_AcertoContasBancarias, Q_AllContasBancarias2;

    // Whether the reports show the animal-age column (the order detail's answer).
    std::function<bool()> VerificaAgruparPorIdade;

    // Reopens the parameters and the data set of the statement's report; nullopt (and nothing
    // opened beyond the parameters) when the company's layout is not A, B or C.
    std::optional<acerto::Modelo> AbreRelatorio(const EntradaAcerto& e);
    QString layoutAcerto() const;
    report::Report& relatorio(acerto::Modelo m);
    db::Query& dados(acerto::Modelo m);

    report::Report& ppRelatorioA() { return *m_a; }
    report::Report& ppRelatorioB() { return *m_b; }
    report::Report& ppRelatorioContrato() { return *m_contrato; }

    // Band events (public so that they can be read beside the layouts).
    void ppRelatorioABeforePrint();
    void ppSummaryBand1BeforePrint();
    void ppGroupFooterBand1BeforePrint(bool contrato);

  private:
    void montaA();
    void montaB(bool contrato);
    void carregaLogo(report::Image* img);
    EntradaAcerto m_entrada;
    std::unique_ptr<report::Report> m_a, m_b, m_contrato;
    struct Elementos;
    std::unique_ptr<Elementos> m_el;
};

}  // namespace korva::documents
