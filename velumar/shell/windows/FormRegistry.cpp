#include "velumar/shell/windows/FormRegistry.h"

#include "forms/cascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace velumar {
namespace {
FormRegistry* g_forms = nullptr;
}

FormRegistry* Forms() { return g_forms; }
void setForms(FormRegistry* registry) { g_forms = registry; }

FormRegistry::FormRegistry(QMdiArea* area, Factory factory, QObject* parent)
    : QObject(parent), area_(area), factory_(std::move(factory)) {
  connect(area_, &QMdiArea::subWindowActivated, this, &FormRegistry::onActivated);
}

FormRegistry::~FormRegistry() {
  if (g_forms == this) g_forms = nullptr;
}

forms::ChildForm* FormRegistry::find(FormKind kind) const {
  auto it = forms_.find(kind);
  return it == forms_.end() ? nullptr : it->second.data();
}

forms::ChildForm* FormRegistry::load(FormKind kind) {
  if (forms::ChildForm* f = find(kind)) return f;
  forms::ChildForm* form = factory_ ? factory_(kind) : nullptr;
  if (!form) return nullptr;
  QMdiSubWindow* frame = area_->addSubWindow(form);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->hide();
  form->attach(frame);
  form->placeFrame(forms::cascadePosition(created_++, frame->size(), area_->viewport()->size(),
                                          forms::titleBarHeight(frame)));
  forms_[kind] = form;
  form->load();
  return form;
}

forms::ChildForm* FormRegistry::show(FormKind kind) {
  forms::ChildForm* form = load(kind);
  if (form) form->showForm();
  return form;
}

void FormRegistry::hide(FormKind kind) {
  if (forms::ChildForm* f = find(kind)) f->hideForm();
}

// The form's activate() runs only when the active child window really changes: not when the
// main window regains the focus from another window or a message box closes (the same child
// comes back), but again when a hidden child is shown.
void FormRegistry::onActivated(QMdiSubWindow* w) {
  if (!w) {
    if (lastActive_ && !lastActive_->isVisible()) lastActive_ = nullptr;
    return;
  }
  if (w == lastActive_) return;
  lastActive_ = w;
  if (auto* form = qobject_cast<forms::ChildForm*>(w->widget())) form->activate();
}

}  // namespace velumar
