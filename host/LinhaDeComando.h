#pragma once
// The command line of the stand-in programs, in the module's three languages: every program
// takes --idioma (1 Portuguese, 2 Spanish, 3 English; anything else is refused) and --help,
// and its help and messages are in that language, the kit's own English lines ("Usage:",
// "Options:") included. A number option that is no number is refused naming the option and
// what was given. Only Qt is used: the host program links nothing of the module.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace korva::host {

// A text of a program in Portuguese, Spanish and English.
struct TextoPrograma {
    const char* pt;
    const char* es;
    const char* en;
    QString em(int idioma) const {
        return QString::fromUtf8(idioma == 2 ? es : idioma == 3 ? en : pt);
    }
};

class LinhaDeComando {
  public:
    struct Opcao {
        QString nome;
        TextoPrograma descricao;
        QString valor;   // the value's name in the help; empty: a switch
        QString padrao;  // the default value
    };

    LinhaDeComando(TextoPrograma descricao, TextoPrograma posicional = {nullptr, nullptr, nullptr})
        : m_descricao(descricao), m_posicional(posicional) {
        adiciona({QStringLiteral("idioma"),
                  {"Idioma: 1 português, 2 espanhol, 3 inglês.",
                   "Idioma: 1 portugués, 2 español, 3 inglés.",
                   "Language: 1 Portuguese, 2 Spanish, 3 English."},
                  QStringLiteral("n"),
                  QStringLiteral("1")});
    }

    void adiciona(const Opcao& o) { m_opcoes.push_back(o); }

    // Reads the arguments. Help, a bad language or an unknown option end the program here
    // (0 after the help, 2 otherwise).
    void processa(const QCoreApplication& app) {
        for (const Opcao& o : m_opcoes)
            m_parser.addOption(o.valor.isEmpty()
                                   ? QCommandLineOption(o.nome)
                                   : QCommandLineOption(o.nome, QString(), o.valor, o.padrao));
        const QCommandLineOption ajuda(QStringList{QStringLiteral("h"), QStringLiteral("help")});
        m_parser.addOption(ajuda);
        if (m_posicional.pt) m_parser.addPositionalArgument(QStringLiteral("conninfo"), {});
        const bool leu = m_parser.parse(app.arguments());
        // The language first, so that everything after it speaks it.
        const QString textoIdioma = m_parser.value(QStringLiteral("idioma"));
        bool ok = false;
        const int idioma = textoIdioma.toInt(&ok);
        if (ok && idioma >= 1 && idioma <= 3) m_idioma = idioma;
        if (!leu) {
            QStringList desconhecidas = m_parser.unknownOptionNames();
            if (!desconhecidas.isEmpty())
                sai(2, texto({"opção desconhecida: %1", "opción desconocida: %1",
                              "unknown option: %1"})
                           .arg(desconhecidas.join(QStringLiteral(", "))));
            sai(2, texto({"falta o valor de uma opção (veja --help)",
                          "falta el valor de una opción (vea --help)",
                          "an option lacks its value (see --help)"}));
        }
        if (m_parser.isSet(ajuda)) {
            std::printf("%s", qPrintable(ajudaTexto()));
            std::exit(0);
        }
        if (!ok) numero(QStringLiteral("idioma"));  // refused as no number
        if (idioma < 1 || idioma > 3)
            sai(2, texto({"--idioma espera 1, 2 ou 3, não \"%1\"",
                          "--idioma espera 1, 2 o 3, no \"%1\"",
                          "--idioma expects 1, 2 or 3, not \"%1\""})
                       .arg(textoIdioma));
    }

    int idioma() const { return m_idioma; }
    QString texto(const TextoPrograma& t) const { return t.em(m_idioma); }
    bool definida(const QString& nome) const { return m_parser.isSet(nome); }
    QString valor(const QString& nome) const { return m_parser.value(nome); }
    QStringList posicionais() const { return m_parser.positionalArguments(); }

    // The option's value as a whole number; a value that is none ends the program with 2,
    // naming the option and the value.
    qint64 numero(const QString& nome) const {
        const QString v = valor(nome);
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (!ok)
            sai(2, texto({"--%1 espera um número, não \"%2\"", "--%1 espera un número, no \"%2\"",
                          "--%1 expects a number, not \"%2\""})
                       .arg(nome, v));
        return n;
    }
    std::optional<qint64> numeroSeDado(const QString& nome) const {
        if (!definida(nome)) return std::nullopt;
        return numero(nome);
    }

    // "program: message" on the error output.
    void erro(const QString& mensagem) const {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(mensagem));
    }
    [[noreturn]] void sai(int codigo, const QString& mensagem) const {
        erro(mensagem);
        std::exit(codigo);
    }

    QString ajudaTexto() const {
        const QString nome = QCoreApplication::applicationName();
        QString r = texto({"Uso: ", "Uso: ", "Usage: "}) + nome + u' ' +
                    texto({"[opções]", "[opciones]", "[options]"});
        if (m_posicional.pt) r += QStringLiteral(" [conninfo]");
        r += QStringLiteral("\n") + texto(m_descricao) + QStringLiteral("\n\n") +
             texto({"Opções:", "Opciones:", "Options:"}) + u'\n';
        auto linha = [&](const QString& chave, const QString& descricao) {
            r += QStringLiteral("  ") + chave.leftJustified(26) + u' ' + descricao + u'\n';
        };
        linha(QStringLiteral("-h, --help"),
              texto({"Mostra esta ajuda.", "Muestra esta ayuda.", "Shows this help."}));
        for (const Opcao& o : m_opcoes) {
            QString chave = QStringLiteral("--") + o.nome;
            if (!o.valor.isEmpty()) chave += QStringLiteral(" <") + o.valor + u'>';
            QString d = texto(o.descricao);
            if (!o.padrao.isEmpty())
                d += QStringLiteral(" [") + texto({"padrão", "por defecto", "default"}) +
                     QStringLiteral(": ") + o.padrao + u']';
            linha(chave, d);
        }
        if (m_posicional.pt) {
            r += u'\n' + texto({"Argumentos:", "Argumentos:", "Arguments:"}) + u'\n';
            linha(QStringLiteral("conninfo"), texto(m_posicional));
        }
        return r;
    }

  private:
    QCommandLineParser m_parser;
    TextoPrograma m_descricao;
    TextoPrograma m_posicional;
    std::vector<Opcao> m_opcoes;
    int m_idioma = 1;
};

}  // namespace korva::host
