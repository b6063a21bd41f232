#pragma once

namespace wsEmpresas {
struct clEmpresa;
}

// Companies reach IdsEmpresa from the company service's answers.
namespace CDEmpresas {

// True when IdsEmpresa has the company. Errors reach the caller.
bool ExisteEmpresa(int IdEmpresa);

// Adds one company of an answer, every value bound (FacturacionGlobal as -1 or 0). In SQL Server
// mode it runs under IDENTITY_INSERT and gives the local key the next number. Errors reach the
// caller.
void InsertarEmpresa(const wsEmpresas::clEmpresa& Empresa);

// Replaces the stored company's data with the answer's, every value bound. Errors reach the
// caller.
void ActualizarEmpresa(const wsEmpresas::clEmpresa& Empresa);

}
