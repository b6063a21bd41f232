#pragma once

#include "platform/db/Controlador.h"
#include "platform/db/ErrorBaseDatos.h"

#include <QStringList>

#include <memory>

// A connection's engine that records what reaches it ("Ejecutar <sql> [values]", "Lote <sql>",
// "Iniciar 1", "Confirmar 1", "Deshacer 1") in a list the test keeps, answers a statement that
// contains `textoConFilas` with `filas` (one text column "name"), and fails the statements that
// contain `textoQueFalla`.
struct TGrabacion {
    QStringList Registro;
    QString TextoConFilas;
    QStringList Filas;
    QString TextoQueFalla = "\x01";
};

class TControladorGrabador final : public IControlador {
public:
    explicit TControladorGrabador(TGrabacion& grabacion)
        : g_(grabacion)
    {
    }

    TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores) override
    {
        QStringList textos;
        for (int indice : sentencia.Ocurrencias)
            textos.append(valores[indice].AsString());
        Registrar("Ejecutar " + sentencia.Texto + " [" + textos.join(", ") + "]", sentencia.Texto);
        TResultado resultado;
        if (!g_.TextoConFilas.isEmpty() && sentencia.Texto.contains(g_.TextoConFilas)) {
            resultado.Columnas = QStringList({ "name" });
            for (const QString& fila : g_.Filas) {
                TValor valor;
                valor.SetAsString(fila);
                resultado.Valores.push_back(valor);
            }
        }
        return resultado;
    }

    void EjecutarLote(const QString& lote) override { Registrar("Lote " + lote, lote); }

    void Transaccion(TOperacionTransaccion operacion, int nivel) override
    {
        const char* nombres[] = { "Iniciar", "Confirmar", "Deshacer" };
        g_.Registro.append(QString("%1 %2").arg(nombres[int(operacion)]).arg(nivel));
    }

private:
    void Registrar(const QString& linea, const QString& sql)
    {
        g_.Registro.append(linea);
        if (sql.contains(g_.TextoQueFalla))
            throw EDatabaseError("falla grabada: " + sql);
    }

    TGrabacion& g_;
};

// A connection's opener of recording engines: every thread's engine records into `grabacion`.
inline TAbridorControlador AbridorGrabador(TGrabacion& grabacion)
{
    return [&grabacion] { return std::make_unique<TControladorGrabador>(grabacion); };
}
