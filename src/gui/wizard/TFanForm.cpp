/*
 * Hosts the estimation wizard in a modal dialog whose stacked content holds a welcome screen, the
 * five step tabs with their button bars, and a chart view. The EstimationWizard core keeps the
 * state and decides what is shown. Widget signals reach it through run(), which performs the core
 * operation and then calls Reload() so every page repaints from the core. The core in turn drives
 * visibility through its switch groups, whose Set_Members callbacks show or hide the matching
 * widgets. Open() needs Prepare_Show() before exec(), and the pages are deleted in the destructor
 * while the core still exists.
 */
#include "gui/wizard/TFanForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/charts/ResultChartsView.h"
#include "gui/report/MailHandOff.h"
#include "gui/report/ReportRunner.h"
#include "gui/wizard/CustomerPage.h"
#include "gui/wizard/EnergyEstimationPage.h"
#include "gui/wizard/FieldWidgets.h"
#include "gui/wizard/FinalReportPage.h"
#include "gui/wizard/SystemEditorPanel.h"
#include "gui/wizard/SystemsTreePanel.h"
#include "gui/wizard/UtilityPage.h"
#include "session/EstimatorSession.h"
#include "shell/RunState.h"
#include "wizard/ControlArrays.h"

namespace korvane::gui {

namespace {

using wizard::EstimationWizard;

constexpr std::string_view kCaption = "Energy Savings Estimator";
// Starting size only; Prepare_Show() may widen the window so that every tab title fits.
constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr std::string_view kWelcome = "Welcome to the Energy Savings Estimator";
constexpr std::string_view kFollowSteps =
    "Follow each step to complete your energy savings estimation.";
constexpr std::string_view kReportStep = "View, Print or E-mail Energy Savings Estimation Report";
constexpr std::string_view kShowIntroduction = "Show introduction screen";
// Help topic for each step, indexed by step - 1. The Help button falls back to "contents" for any
// step outside 1..kStepCount.
constexpr std::array<const char*, wizard::kStepCount> kStepHelp = {"Step_1", "Step_2", "Step_3",
                                                                   "Step_4", "Step_5"};

// Whether the form built the control of that name with the right kind.
bool Resolves(const QWidget& form, const wizard::ControlName& control) {
  // findChild searches all descendants by object name. Each page must therefore have set its
  // controls' object names before Initialize_Control_Arrays runs this check.
  const QString name = qtext(control.name);
  switch (control.kind) {
    case wizard::ControlKind::LineEdit:
      return form.findChild<QLineEdit*>(name) != nullptr;
    case wizard::ControlKind::List:
      return form.findChild<QComboBox*>(name) != nullptr;
    case wizard::ControlKind::RadioButton:
      return form.findChild<QRadioButton*>(name) != nullptr;
    case wizard::ControlKind::CheckBox:
      return form.findChild<QCheckBox*>(name) != nullptr;
    case wizard::ControlKind::Label:
      return form.findChild<QLabel*>(name) != nullptr;
  }
  // Reached only for a kind value outside the listed enumerators.
  return false;
}

QLabel* heading(const QString& text, QWidget* parent, double scale) {
  auto* label = new QLabel(text, parent);
  QFont big = label->font();
  // Scales the inherited size: a 10-point font with scale 1.8 becomes 18 points.
  big.setPointSizeF(big.pointSizeF() * scale);
  big.setBold(true);
  label->setFont(big);
  return label;
}

}  // namespace

// The wizard gets *this as its form, so the core can call back into Show_Step, Close_Wizard and
// the other form methods.
TFanForm::TFanForm(EstimatorSession& session, shell::RunState& state, QWidget* parent)
    : QDialog(parent),
      session_(session),
      state_(state),
      wizard_(std::make_unique<EstimationWizard>(session, state, *this)),
      mail_(std::make_unique<XdgEmailHandOff>()) {
  setObjectName(QStringLiteral("FanForm"));
  setWindowTitle(qtext(kCaption));
  setModal(true);
  resize(kWidth, kHeight);
  auto* layout = new QVBoxLayout(this);
  content_ = new QStackedWidget(this);
  layout->addWidget(content_);
  welcome_ = buildWelcome();
  pages_ = buildPages();
  charts_ = new ResultChartsView(content_);
  // The insertion order fixes the indexes: welcome 0, pages 1, charts 2. formContent's view
  // numbers go straight to setCurrentIndex, so this order must match them.
  content_->addWidget(welcome_);
  content_->addWidget(pages_);
  content_->addWidget(charts_);
  // Both payback notes, the false and the true variant, are attached to the same slot and follow
  // the same result.
  wizard_->labels.Attach(model::ResultSlot::PaybackDisplay, charts_->paybackNote(false));
  wizard_->labels.Attach(model::ResultSlot::PaybackDisplay, charts_->paybackNote(true));
  charts_->GoBack = [this] { run([this] { wizard_->Chart_Go_Back(); }); };
  // editor_ exists only after buildPages() above; wiring it before that call would dereference
  // null.
  editor_->EnlargeGraph = [this] { run([this] { wizard_->Enlarge_Duty_Cycle_Graph(); }); };
  connectSwitches();
  wizard_->customer.ProjectNameChanged = [this] {
    if (ProjectNameChanged) ProjectNameChanged();
  };
  customer_->EditContactInformation = [this] {
    if (!EditReportLayout) return;
    // The dialog runs first. Reselecting the current step then makes the core recalculate with
    // what it changed.
    EditReportLayout();
    // What the dialog changed reaches the results through the page change.
    run([this] { wizard_->Select_Step(wizard_->Step()); });
  };
  // The panel has already changed the core, so a repaint is enough and no core operation runs.
  overview_->Changed = [this] { Reload(); };
  estimation_->Changed = [this] { Reload(); };
  estimation_->EditCarbonFootprint = [this] {
    if (EditCarbonFootprint) EditCarbonFootprint();
    // The factors may have changed: the page change recalculates.
    run([this] { wizard_->Select_Step(wizard_->Step()); });
  };
  overview_->ShowCustomerStep = [this] { run([this] { wizard_->Select_Step(1); }); };
  // Needs report_ and overview_, so it must follow buildPages().
  connectReport();
  // Runs last so that every page has built its named controls before the core resolves them by
  // name.
  wizard::Initialize_Control_Arrays(
      [this](const wizard::ControlName& control) { return Resolves(*this, control); },
      session_.messages, session_.programExit);
}

void TFanForm::connectReport() {
  // Uses the wizard and the mail hand-off, which the initializer list has already built.
  reports_ = std::make_unique<ReportRunner>(session_, state_, *wizard_, *mail_, this);
  reports_->ShowWait = [this](report::ReportCommand command, bool shown) {
    report_->showWait(command, shown);
  };
  report_->RunCommand = [this](report::ReportCommand command) {
    // Uses the export format chosen on the page. Reload() follows because a report run can change
    // project state.
    reports_->Run(command, report_->exportFormat());
    Reload();
  };
  report_->EditReport = [this] {
    if (!EditReportLayout) return;
    EditReportLayout();
    run([this] { wizard_->Select_Step(wizard_->Step()); });
  };
  report_->Save = [this] {
    if (SaveProject) SaveProject();
  };
  report_->SaveAs = [this] {
    if (SaveProjectAs) SaveProjectAs();
  };
  overview_->PrintReport = [this] {
    // The core is prepared for an overview print first, then the print command runs against that
    // state.
    run([this] { wizard_->Print_From_Overview(); });
    reports_->Run(report::ReportCommand::Print);
    Reload();
  };
}

TFanForm::~TFanForm() {
  // The pages call into the core while they go (a field that loses the focus
  // reports it); they must go before the core does.
  delete content_;
}

QWidget* TFanForm::buildWelcome() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("pnlWelcome"));
  auto* column = new QVBoxLayout(page);
  column->addStretch();
  column->addWidget(heading(qtext(kWelcome), page, 1.8), 0, Qt::AlignHCenter);
  column->addWidget(new QLabel(qtext(kFollowSteps), page), 0, Qt::AlignHCenter);
  auto* list = new QVBoxLayout;
  // Step 5 uses its own report caption. The other steps use the one-system title (type 0) until
  // showTitles() rewrites the lines that depend on the type.
  for (int step = 1; step <= wizard::kStepCount; ++step) {
    const QString text =
        step == wizard::kStepCount ? qtext(kReportStep) : qtext(wizard::Step_Title(step, 0));
    auto* line = new QLabel(QStringLiteral("%1.  %2").arg(step).arg(text), page);
    // Only steps 1 and 3 have titles that depend on the project type, so only their labels are
    // kept for showTitles().
    if (step == 1) welcomeSteps_[0] = line;
    if (step == 3) welcomeSteps_[1] = line;
    list->addWidget(line);
  }
  auto* listRow = new QHBoxLayout;
  listRow->addStretch();
  listRow->addLayout(list);
  listRow->addStretch();
  column->addLayout(listRow);
  showIntroduction_ = new QCheckBox(qtext(kShowIntroduction), page);
  showIntroduction_->setObjectName(QStringLiteral("chkShowIntroduction"));
  // Writes the flag straight into the core without a Reload(). Reload() blocks this signal when it
  // sets the box back.
  connect(showIntroduction_, &QCheckBox::toggled, this,
          [this](bool on) { wizard_->showIntroduction = on; });
  column->addWidget(showIntroduction_, 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  auto* start = NewButton(QStringLiteral("&Start Project"), "bibStartProject", QString(), page);
  auto* help = NewButton(QStringLiteral("&Help"), "bibWelcomeHelp", QString(), page);
  // Kept as a member because reject() clicks it when Escape is pressed on the welcome screen.
  mainMenu_ = NewButton(QStringLiteral("&Main Menu"), "bibMainMenu", QString(), page);
  buttons->addStretch();
  buttons->addWidget(start);
  buttons->addWidget(help);
  buttons->addWidget(mainMenu_);
  buttons->addStretch();
  column->addLayout(buttons);
  column->addStretch();
  connect(start, &QPushButton::clicked, this,
          [this] { run([this] { wizard_->Start_Project(); }); });
  connect(help, &QPushButton::clicked, this, [this] {
    if (Help) Help("NEW_PROJECT");
  });
  // close() goes through closeEvent(), where the core may refuse.
  connect(mainMenu_, &QPushButton::clicked, this, [this] { close(); });
  return page;
}

QWidget* TFanForm::buildPages() {
  auto* area = new QWidget(this);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  // Tab index is the step number minus one, as Select_Step(index + 1) and Show_Step assume.
  steps_ = new QTabWidget(area);
  steps_->setObjectName(QStringLiteral("PageControl1"));
  // Five long titles do not fit 1000 pixels; every tab stays in sight.
  steps_->setElideMode(Qt::ElideRight);
  steps_->setUsesScrollButtons(false);
  customer_ = new CustomerPage(*wizard_, steps_);
  utility_ = new UtilityPage(session_, *wizard_, steps_);
  // One of the two step-3 views at a time; the page is as tall as the taller.
  step3_ = new QStackedWidget(steps_);
  step3_->setObjectName(QStringLiteral("Step3"));
  // Editor at index 0 and overview at index 1; the step3 switch passes these as view numbers.
  editor_ = new SystemEditorPanel(session_, *wizard_, step3_);
  overview_ = new SystemsTreePanel(session_, *wizard_, step3_);
  step3_->addWidget(editor_);
  step3_->addWidget(overview_);
  // Empty texts here; showTitles() fills them for the current project type.
  steps_->addTab(customer_, QString());
  steps_->addTab(utility_, QString());
  steps_->addTab(step3_, QString());
  estimation_ = new EnergyEstimationPage(*wizard_, steps_);
  steps_->addTab(estimation_, QString());
  report_ = new FinalReportPage(*wizard_, session_.messages, steps_);
  steps_->addTab(report_, QString());
  column->addWidget(steps_, 1);
  column->addWidget(buildButtonBars());
  connect(steps_, &QTabWidget::currentChanged, this, [this](int index) {
    // showingStep_ is set while the core itself moves the tab, so a core-driven change is not sent
    // back as a user selection.
    if (!showingStep_) run([this, index] { wizard_->Select_Step(index + 1); });
  });
  return area;
}

QWidget* TFanForm::buildButtonBars() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  helpButtons_ = new QWidget(bar);
  auto* helpRow = new QHBoxLayout(helpButtons_);
  helpRow->setContentsMargins(0, 0, 0, 0);
  auto* help = NewButton(QStringLiteral("&Help"), "bibHelp", QString(), helpButtons_);
  auto* calculator =
      NewButton(QStringLiteral("&Calculator"), "bibCalculator", QString(), helpButtons_);
  helpRow->addWidget(help);
  helpRow->addWidget(calculator);
  row->addWidget(helpButtons_);
  row->addStretch();
  connect(help, &QPushButton::clicked, this, [this] {
    const int step = wizard_->Step();
    if (Help)
      Help(step >= 1 && step <= wizard::kStepCount ? kStepHelp[static_cast<size_t>(step - 1)]
                                                   : "contents");
  });
  connect(calculator, &QPushButton::clicked, this, [this] {
    if (Calculator) Calculator();
  });

  struct BarButton {
    const char* caption;
    const char* name;
    const char* hint;
    std::function<void()> action;
  };
  // Builds one bar with Go Back left of the main button. It stores the bar and its back button
  // under the view number for the switches and reject(), and returns the main button.
  auto makeBar = [&](int view, const BarButton& first, const BarButton& goBack) {
    auto* w = new QWidget(bar);
    auto* r = new QHBoxLayout(w);
    r->setContentsMargins(0, 0, 0, 0);
    auto* back = NewButton(QString::fromLatin1(goBack.caption), goBack.name,
                           QString::fromLatin1(goBack.hint), w);
    auto* main = NewButton(QString::fromLatin1(first.caption), first.name,
                           QString::fromLatin1(first.hint), w);
    r->addWidget(back);
    r->addWidget(main);
    // The action is copied into the capture, so it outlives the temporary BarButton.
    connect(back, &QPushButton::clicked, this, [this, a = goBack.action] { run(a); });
    connect(main, &QPushButton::clicked, this, [this, a = first.action] { run(a); });
    bars_[static_cast<size_t>(view)] = w;
    goBack_[static_cast<size_t>(view)] = back;
    row->addWidget(w);
    return main;
  };
  EstimationWizard& w = *wizard_;
  continue_ =
      makeBar(wizard::kStandardBar, {"&Continue", "bibContinue", "", [&w] { w.Continue(); }},
              {"&Go Back", "bibGoBack", "", [&w] { w.Go_Back(); }});
  // Close joins the standard bar after Continue; the continueOrClose switch shows one or the
  // other.
  close_ = NewButton(QStringLiteral("&Close"), "bibClose", QStringLiteral("Close active project"),
                     bars_[wizard::kStandardBar]);
  bars_[wizard::kStandardBar]->layout()->addWidget(close_);
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  makeBar(wizard::kAddSystemBar,
          {"&Add System", "bibAddSystem", "Add this system to the active project",
           [&w] { w.Add_System(); }},
          {"&Go Back", "bibGoBackAdd", "Go back to the previous screen",
           [&w] { w.Go_Back_From_Add(); }});
  makeBar(
      wizard::kUpdateSystemBar,
      {"&Update System", "bibUpdateSystem", "Apply changes to system", [&w] { w.Update_System(); }},
      {"&Go Back", "bibGoBackUpdate", "Go back to the previous screen / Cancel changes",
       [&w] { w.Go_Back_From_Update(); }});
  return bar;
}

void TFanForm::connectSwitches() {
  EstimationWizard& w = *wizard_;
  w.formContent.Set_Members([this](int view, bool shown) {
    // Only the shown view acts: the stacked widget hides the others by itself.
    if (shown) content_->setCurrentIndex(view);
  });
  w.mainArea.Set_Members([this](int view, bool shown) {
    if (shown) showMainArea(view);
  });
  w.buttonBar.Set_Members(
      [this](int view, bool shown) { bars_[static_cast<size_t>(view)]->setVisible(shown); });
  w.continueOrClose.Set_Members([this](int view, bool shown) {
    (view == wizard::kContinueShown ? static_cast<QWidget*>(continue_) : close_)->setVisible(shown);
  });
  w.helpButtons.Set_Members([this](int view, bool shown) {
    // Calls for any other view are ignored.
    if (view == wizard::kHelpButtonsShown) helpButtons_->setVisible(shown);
  });
  w.step3.Set_Members([this](int view, bool shown) {
    if (shown) step3_->setCurrentIndex(view);
  });
  w.step4.Set_Members([this](int view, bool shown) {
    if (shown) estimation_->showView(view);
  });
  // Passes hidden as well as shown, since the editor shows or hides rows for each view.
  w.hoursEntry.Set_Members([this](int view, bool shown) { editor_->showHoursRows(view, shown); });
  w.applicationLayout.Set_Members([this](int view, bool shown) {
    if (shown) {
      // The view number is taken as an ApplicationType value.
      editor_->showApplicationLayout(
          wizard::ApplicationTypeLayout(static_cast<model::ApplicationType>(view)));
    }
  });
}

// The step pages, or a chart view in their place.
void TFanForm::showMainArea(int view) {
  if (view == wizard::kStepPages) {
    // Leaves the welcome screen in place; it only returns from the chart view.
    if (content_->currentWidget() == charts_) content_->setCurrentWidget(pages_);
    return;
  }
  // Charts load before they become visible, then the wanted chart set opens.
  loadCharts();
  content_->setCurrentWidget(charts_);
  if (view == wizard::kSystemCharts) {
    charts_->openSystemCharts(wizard_->Chart_Tab());
  } else {
    charts_->openProjectPayback();
  }
}

void TFanForm::loadCharts() {
  // The core's chart objects are compared by pointer. A null one is skipped, and one loaded
  // already is not loaded again.
  if (wizard_->System_Charts() && wizard_->System_Charts() != chartsShown_) {
    chartsShown_ = wizard_->System_Charts();
    charts_->loadSystemCharts(*chartsShown_);
  }
  if (wizard_->Project_Payback_Chart() && wizard_->Project_Payback_Chart() != paybackShown_) {
    paybackShown_ = wizard_->Project_Payback_Chart();
    charts_->loadProjectPayback(*paybackShown_);
  }
}

void TFanForm::run(const std::function<void()>& operation) {
  // Every user action ends in a full Reload() so all pages match the core afterwards.
  operation();
  Reload();
}

// The step titles take the project type as it is stored (0 one system, 1 several).
int TFanForm::titleType() const {
  return state_.ProjectType == model::ProjectType::MultiSystem ? 1 : 0;
}

void TFanForm::showTitles() {
  const int type = titleType();
  for (int step = 1; step <= wizard::kStepCount; ++step) {
    steps_->setTabText(step - 1, qtext(wizard::Step_Caption(step, type)));
    // The tooltip repeats the caption so the whole text stays readable when the tab elides it.
    steps_->setTabToolTip(step - 1, qtext(wizard::Step_Caption(step, type)));
    // Steps without a title label have null entries and are skipped.
    if (QLabel* title = titles_[static_cast<size_t>(step - 1)]) {
      title->setText(qtext(wizard::Step_Title(step, type)));
    }
  }
  welcomeSteps_[0]->setText(QStringLiteral("1.  ") + qtext(wizard::Step_Title(1, type)));
  welcomeSteps_[1]->setText(QStringLiteral("3.  ") + qtext(wizard::Step_Title(3, type)));
}

void TFanForm::Reload() {
  showTitles();
  // The customer page gets its step title for the current project type.
  customer_->load(qtext(wizard::Step_Title(1, titleType())));
  utility_->load();
  editor_->load();
  overview_->load();
  estimation_->load();
  report_->load();
  // The charts are drawn while they are shown; hidden, they wait for the next showing.
  if (content_->currentWidget() == charts_) loadCharts();
  // Blocks toggled so that setting the box from the core does not write the same value back.
  const QSignalBlocker block(showIntroduction_);
  showIntroduction_->setChecked(wizard_->showIntroduction);
}

void TFanForm::Prepare_Show() {
  charts_->resetXAxisMax();
  // Order matters: the core prepares, the editor takes its application type, the tree is redrawn
  // even if its revision is unchanged, then everything reloads before sizing.
  wizard_->Form_Show();
  // The editor shows the rows of the type it holds.
  if (wizard_->editor.choices.applicationType) {
    wizard_->Set_Application_Type(wizard_->editor.choices.applicationType);
  }
  overview_->load(true);
  Reload();
  // The longer titles of a project of several systems need more than 1000
  // pixels; the window grows to show every tab's title whole where the screen
  // allows it (the tabs elide only beyond that).
  const int tabsWidth =
      steps_->tabBar()->sizeHint().width() + 2 * layout()->contentsMargins().left() + 8;
  if (const QScreen* screen = this->screen()) {
    const int wanted = std::min(std::max(kWidth, tabsWidth), screen->availableGeometry().width());
    if (wanted != width()) resize(wanted, height());
  }
  if (const QScreen* screen = this->screen()) {
    // Centring runs after the resize so that the frame uses the new width.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

int TFanForm::Open() {
  Prepare_Show();
  // Blocks until the dialog ends; closing through closeEvent() yields Rejected.
  return exec();
}

void TFanForm::After_Project_Read(const OpenOutcome& opened) {
  wizard_->After_Project_Read(opened);
  Reload();
}

void TFanForm::Show_Step(int step) {
  showingStep_ = true;
  // Triggers currentChanged, which the flag keeps from calling Select_Step again.
  steps_->setCurrentIndex(step - 1);
  showingStep_ = false;
}

void TFanForm::Close_Wizard() {
  close();
}

void TFanForm::Focus_Project_Name() {
  customer_->projectName()->setFocus(Qt::OtherFocusReason);
}

void TFanForm::Show_System_Counter(std::string_view count) {
  overview_->showCounter(qtext(count));
}

void TFanForm::Open_Chart_Tab(charts::ChartKind tab) {
  // Makes sure the core's current charts are loaded before the tab opens.
  loadCharts();
  charts_->openSystemCharts(tab);
}

void TFanForm::closeEvent(QCloseEvent* event) {
  // The core may refuse to close. Both branches reload, because the query may have changed what
  // the core shows.
  if (!wizard_->Form_Close_Query()) {
    event->ignore();
    Reload();
    return;
  }
  wizard_->Form_Close();
  Reload();
  event->accept();
  // QDialog's own close would come back through reject(), which is Escape's.
  done(QDialog::Rejected);
}

void TFanForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Activation changes are passed on only once the core reports the wizard ready.
  if (event->type() != QEvent::ActivationChange || !wizard_->wizard.WizardReady) return;
  if (isActiveWindow()) {
    wizard_->Activated();
  } else {
    wizard_->Deactivated();
  }
}

void TFanForm::reject() {
  // Escape answers "Main Menu" on the welcome screen and "Go Back" elsewhere.
  if (wizard_->formContent.Current() == wizard::kWelcomeScreen) {
    mainMenu_->click();
    return;
  }
  // On the chart view, Escape acts as the chart's Go Back.
  if (content_->currentWidget() == charts_) {
    if (charts_->GoBack) charts_->GoBack();
    return;
  }
  const int bar = wizard_->buttonBar.Current();
  // A bar index below zero means no bar is shown. Escape also does nothing while the pages are not
  // visible.
  if (bar >= 0 && pages_->isVisibleTo(this)) goBack_[static_cast<size_t>(bar)]->click();
}

}  // namespace korvane::gui
