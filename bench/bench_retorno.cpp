// Reading a return file of 100,000 details (bank 341, CNAB 400, 40 MB) into a batch, against
// the floor of reading the same file's lines into memory; and the memory the read costs: the
// peak growth of the process's resident memory over the file's size, printed as the figure
// return_100k_memory_per_file.
#include "slips/BolCobranca.h"

#include <QCoreApplication>
#include <QString>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace korva::slips;

namespace {

constexpr int kDetalhes = 100000;

QByteArray registro(std::initializer_list<std::pair<int, QByteArray>> campos) {
    QByteArray r(400, ' ');
    for (const auto& [pos, v] : campos) r.replace(pos - 1, v.size(), v);
    return r;
}

QByteArray seq(int n) {
    return QByteArray::number(n).rightJustified(6, '0');
}

// A settled detail per slip, each its own bank reference and value.
QString escreverArquivo(const QTemporaryDir& dir) {
    const QString caminho = dir.filePath(QStringLiteral("retorno100k.ret"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(registro({{1, "02RETORNO01COBRANCA"},
                      {77, "341"},
                      {95, "171225"},
                      {109, "00042"},
                      {395, seq(1)}}) +
            "\r\n");
    qint64 total = 0;
    for (int i = 0; i < kDetalhes; ++i) {
        f.write(registro({{1, "1"},
                          {38, "OC-" + QByteArray::number(i)},
                          {63, QByteArray::number(10000000 + i)},
                          {109, "06"},
                          {111, "171225"},
                          {117, "NF-" + QByteArray::number(i)},
                          {147, "050126"},
                          {153, QByteArray::number(15000 + i).rightJustified(13, '0')},
                          {176, QByteArray(117, '0')},  // the other values, zero
                          {296, "181225"},
                          {395, seq(i + 2)}}) +
                "\r\n");
        total += 15000 + i;
    }
    // The trailer counts the file's details and totals their values.
    f.write(registro({{1, "9201341"},
                      {213, QByteArray::number(kDetalhes).rightJustified(8, '0')},
                      {221, QByteArray::number(total).rightJustified(14, '0')},
                      {395, seq(kDetalhes + 2)}}) +
            "\r\n");
    return caminho;
}

// Resident memory now and at its peak, in kB; the peak can be reset.
long statusKb(const char* campo) {
    std::ifstream s("/proc/self/status");
    std::string linha;
    const std::string nome = std::string(campo) + ":";
    while (std::getline(s, linha))
        if (linha.rfind(nome, 0) == 0) return std::stol(linha.substr(nome.size()));
    return -1;
}
void zerarPico() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

const QString& arquivo() {
    static QTemporaryDir dir;
    static const QString caminho = escreverArquivo(dir);
    return caminho;
}

void BM_LerRetorno100k(benchmark::State& state) {
    TBolCobranca cob;
    cob.NomeArquivo = arquivo();
    for (auto _ : state) {
        cob.LerRetorno();
        benchmark::DoNotOptimize(cob.Titulos().Count());
    }
    state.SetItemsProcessed(state.iterations() * kDetalhes);
}

// The floor: the file's lines read into memory, nothing parsed.
void BM_LinhasDoArquivo100k(benchmark::State& state) {
    for (auto _ : state) {
        QFile f(arquivo());
        f.open(QIODevice::ReadOnly);
        QList<QByteArray> linhas;
        while (!f.atEnd()) linhas << f.readLine();
        benchmark::DoNotOptimize(linhas.size());
    }
    state.SetItemsProcessed(state.iterations() * kDetalhes);
}

BENCHMARK(BM_LerRetorno100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinhasDoArquivo100k)->Unit(benchmark::kMillisecond);

// One read in a fresh batch: the peak growth of resident memory over the file's size.
void medirMemoria() {
    const qint64 tamanho = QFile(arquivo()).size();
    zerarPico();
    const long antes = statusKb("VmRSS");
    {
        TBolCobranca cob;
        cob.NomeArquivo = arquivo();
        cob.LerRetorno();
        if (cob.Titulos().Count() != kDetalhes) std::fprintf(stderr, "leitura incompleta\n");
    }
    const long pico = statusKb("VmHWM");
    const double razao = double(pico - antes) * 1024.0 / double(tamanho);
    // The figure in the C format whatever the locale (a dot for the decimals).
    std::printf("figure return_100k_memory_per_file: %s\n",
                QString::number(razao, 'f', 2).toLatin1().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    medirMemoria();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
