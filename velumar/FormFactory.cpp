/*
 * Turns a FormKind into a newly allocated child window through one switch, so callers need only
 * the kind and the ChildForm base type. The result is a raw pointer that nothing here keeps or
 * deletes.
 */
#include "velumar/FormFactory.h"

#include "velumar/shell/windows/stdatm.h"
#include "velumar/airfoil/windows/NACA4digit.h"
#include "velumar/airfoil/windows/NACA4digitm.h"
#include "velumar/airfoil/windows/NACA5digit.h"
#include "velumar/airfoil/windows/NACA5digitm.h"
#include "velumar/airfoil/windows/NACA16series.h"
#include "velumar/airfoil/windows/NACA6series.h"
#include "velumar/airfoil/windows/Fromfile.h"
#include "velumar/analysis/windows/Airfoilperf1.h"
#include "velumar/analysis/windows/DragPolar.h"

namespace velumar {

forms::ChildForm* createForm(FormKind kind) {
  switch (kind) {
    case FormKind::stdatm: return new stdatm;
    case FormKind::NACA4digit: return new NACA4digit;
    case FormKind::NACA4digitm: return new NACA4digitm;
    case FormKind::NACA5digit: return new NACA5digit;
    case FormKind::NACA5digitm: return new NACA5digitm;
    case FormKind::NACA16series: return new NACA16series;
    case FormKind::NACA6series: return new NACA6series;
    case FormKind::Fromfile: return new Fromfile;
    case FormKind::Airfoilperf1: return new Airfoilperf1;
    case FormKind::DragPolar: return new DragPolar;
  }
  // Reached when kind matches no case, so callers must be ready for null. A kind added to the
  // enumeration needs its case above.
  return nullptr;
}

}  // namespace velumar
