// The slip engine against its floors: 1,000 bar codes with their typed lines computed from
// slips, beside a plain loop that joins the same digits and computes the same check digits;
// 100 slips filled, laid out and drawn into one PDF, beside a plain loop of QPainter calls
// drawing the same texts, lines and bars on the same PDF writer.
#include "Coleta.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "slips/BolBoleto.h"
#include "slips/BolDesenho.h"
#include "slips/BolFuncoes.h"
#include "slips/BolTitulo.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace korva::slips;

namespace {

std::vector<std::unique_ptr<TBolTitulo>> slips(int n) {
    std::vector<std::unique_ptr<TBolTitulo>> r;
    for (int i = 0; i < n; ++i) {
        auto t = std::make_unique<TBolTitulo>();
        t->Cedente().ContaBancaria.Banco.setCodigo("341");
        t->Cedente().ContaBancaria.CodigoAgencia = "0057";
        t->Cedente().ContaBancaria.NumeroConta = "12345";
        t->Carteira = "109";
        t->NossoNumero = QString::number(10000000 + i);
        t->DataVencimento = QDate(2026, 1, 5).addDays(i % 60);
        t->ValorDocumento = Money::fromUnits(15000 + i, 2);
        t->NumeroDocumento = QStringLiteral("OC-%1").arg(i);
        t->Cedente().Nome = QStringLiteral("Frigorífico Vale do Guaporé Ltda");
        t->Sacado().Nome = QStringLiteral("Pecuarista %1").arg(i);
        t->Sacado().NumeroCPFCGC = "12345678909";
        t->Instrucoes() = {QStringLiteral("Não receber após 30 dias do vencimento.")};
        r.push_back(std::move(t));
    }
    return r;
}

void BM_CodigosDoMotor(benchmark::State& state) {
    auto lista = slips(1000);
    for (auto _ : state) {
        std::size_t n = 0;
        for (auto& t : lista) {
            const auto cb = t->CodigoBarra();
            n += cb->LinhaDigitavel().size();
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// The floor: the same 43 digits joined from ready parts, the general digit and the three
// field digits by direct arithmetic.
int mod11(const char* s, int n) {
    int soma = 0, peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        soma += (s[i] - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return d >= 10 ? 1 : d;
}
int mod10(const char* s, int n) {
    int soma = 0, peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        const int p = (s[i] - '0') * peso;
        soma += p / 10 + p % 10;
        peso = 3 - peso;
    }
    return (10 - soma % 10) % 10;
}

void BM_CodigosLacoSimples(benchmark::State& state) {
    auto lista = slips(1000);
    std::vector<std::string> livres, fatores, valores;
    for (auto& t : lista) {
        livres.push_back(t->CodigoBarra()->Codigo.mid(19).toStdString());
        fatores.push_back(FatorVencimento(t->DataVencimento).toStdString());
        valores.push_back(QStringLiteral("%1")
                              .arg(t->ValorDocumento.rescaled(2).units(), 10, 10, QLatin1Char('0'))
                              .toStdString());
    }
    for (auto _ : state) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < livres.size(); ++i) {
            std::string c = "3419" + fatores[i] + valores[i] + livres[i];
            c.insert(4, 1, char('0' + mod11(c.data(), 43)));
            char linha[64];
            const std::string f1 = c.substr(0, 4) + c.substr(19, 5), f2 = c.substr(24, 10),
                              f3 = c.substr(34, 10);
            n += std::snprintf(linha, sizeof linha, "%.5s.%.4s%d %.5s.%.5s%d %.5s.%.5s%d %c %.14s",
                               f1.c_str(), f1.c_str() + 5, mod10(f1.data(), 9), f2.c_str(),
                               f2.c_str() + 5, mod10(f2.data(), 10), f3.c_str(), f3.c_str() + 5,
                               mod10(f3.data(), 10), c[4], c.c_str() + 5);
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Both PDF runs write A4 pages without margins at the engine's resolution.
std::unique_ptr<QPdfWriter> pdfA4(const QString& caminho) {
    auto w = std::make_unique<QPdfWriter>(caminho);
    w->setResolution(1200);
    w->setPageSize(QPageSize(QPageSize::A4));
    w->setPageMargins(QMarginsF(0, 0, 0, 0));
    return w;
}

void BM_PdfDoMotor(benchmark::State& state) {
    auto lista = slips(100);
    QTemporaryDir dir;
    for (auto _ : state) {
        auto escritor = pdfA4(dir.filePath("lote.pdf"));
        QPdfWriter& w = *escritor;
        QPainter p(&w);
        bool primeira = true;
        for (auto& t : lista) {
            const Boleto b = preencherBoleto(*t, FormBoleto::Geral, QDate(2025, 12, 16));
            auto r = montarRelatorio(b);
            r->prepare();
            for (int i = 0; i < r->pageCount(); ++i) {
                if (!primeira) w.newPage();
                primeira = false;
                r->drawPage(p, i, w.resolution());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_PdfLacoSimples(benchmark::State& state) {
    // The primitives of the same 100 slips, laid out once outside the timing.
    auto lista = slips(100);
    std::vector<std::vector<korva::report::PageItem>> paginas;
    for (auto& t : lista) {
        auto r = montarRelatorio(preencherBoleto(*t, FormBoleto::Geral, QDate(2025, 12, 16)));
        r->prepare();
        for (int i = 0; i < r->pageCount(); ++i) paginas.push_back(r->page(i).items);
    }
    QTemporaryDir dir;
    for (auto _ : state) {
        auto escritor = pdfA4(dir.filePath("laco.pdf"));
        QPdfWriter& w = *escritor;
        QPainter p(&w);
        const double k = w.resolution() / 25.4;
        QFont fonte(QStringLiteral("Liberation Sans"));
        for (std::size_t pg = 0; pg < paginas.size(); ++pg) {
            if (pg) w.newPage();
            for (const auto& it : paginas[pg]) {
                const QRectF r(it.rect.x() * k, it.rect.y() * k, it.rect.width() * k,
                               it.rect.height() * k);
                switch (it.kind) {
                    case korva::report::PageItem::Kind::Text:
                        fonte.setPointSizeF(it.font.size);
                        fonte.setBold(it.font.bold);
                        p.setFont(fonte);
                        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, it.text);
                        break;
                    case korva::report::PageItem::Kind::Shape:
                        if (it.brush.isValid())
                            p.fillRect(r, it.brush);
                        else
                            p.drawLine(r.topLeft(), it.shape == korva::report::ShapeKind::VertLine
                                                        ? r.bottomLeft()
                                                        : r.topRight());
                        break;
                    default:
                        break;
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

BENCHMARK(BM_CodigosDoMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodigosLacoSimples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfDoMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfLacoSimples)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::Coleta reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = [&](const char* name) { return reporter.segundos(name); };
    const double cm = t("BM_CodigosDoMotor"), cl = t("BM_CodigosLacoSimples");
    const double pm = t("BM_PdfDoMotor"), pl = t("BM_PdfLacoSimples");
    if (cm > 0 && cl > 0)
        std::printf("1000 bar codes and typed lines, engine / plain loop: %.2f\n", cm / cl);
    if (pm > 0 && pl > 0)
        std::printf("100 slips into one PDF, engine / plain loop: %.2f\n", pm / pl);
    benchmark::Shutdown();
    return 0;
}
