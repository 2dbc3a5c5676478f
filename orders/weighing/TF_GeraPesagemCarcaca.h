#pragma once
// TF_GeraPesagemCarcaca ("Gera Pesagem das Carcaças"): makes up the carcass weighings of a lot
// slaughtered without scale records, or replaces the lot's weighings, and undoes its own last
// run. The caller fills Lote, shows it modally and releases it.
//
// TF_LoginFaturamento: the unlocking login of the lot page's hidden item, on the login base
// (TCF_Login): it never shows on the screen, takes the connected user's name, proves the
// typed password with a second connection and says nothing when it is wrong.
#include "frame/bases/DialogBases.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/weighing/GeraPesagem.h"

#include <QDateTime>
#include <memory>

namespace Ui {
class TF_GeraPesagemCarcaca;
}

namespace korva::ui {
class Bevel;
class DateEdit;
class Label;
}  // namespace korva::ui

namespace korva::frame {
class TNumEdit;
}

namespace korva::orders {

class TF_LoginFaturamento : public TF_LoginOrdemCompra {
    Q_OBJECT
  public:
    explicit TF_LoginFaturamento(QWidget* owner = nullptr);

  protected:
    void showEvent(QShowEvent* e) override;
};

class TF_GeraPesagemCarcaca : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    struct DadosLote {
        qint64 idLote = 0;
        qint64 numeroOrdem = 0;
        QString empresa;  // the order company's name
        QDateTime dataAbate;
        int quantidadePrevista = 0;  // QUANTIDADE_PREVISTA of the lot
    };

    explicit TF_GeraPesagemCarcaca(QWidget* owner = nullptr);
    ~TF_GeraPesagemCarcaca() override;

    DadosLote Lote;
    // The random source of this showing; seeded from the clock on show unless a test set one.
    void UsaSorteio(pesagem::Sorteio s);

    frame::TNumEdit *NumEdit1, *NumEdit2, *NumEdit3;  // heads, average, species
    ui::DateEdit* MerlokDateTimeEdit1;
    ui::SpeedButton *B_Executa, *B_Desfazer, *SpeedButtonEspecie;
    ui::Label* lblDescricaoEspecie;
    ui::Bevel* Divisor;

    void B_ExecutaClick();
    void B_DesfazerClick();
    void SpeedButtonEspecieClick();
    // The ids the last run inserted (what "&Desfazer" deletes).
    const std::vector<qint64>& Inseridos() const { return m_ultima.inseridos; }

  protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void NumEdit1Exit();
    void NumEdit3Exit();
    void excede();
    std::unique_ptr<Ui::TF_GeraPesagemCarcaca> m_ui;
    pesagem::Sorteio m_sorteio;
    bool m_sorteioFixo = false;
    pesagem::Resultado m_ultima;
    bool m_substituicao = false;
};

}  // namespace korva::orders
