#include "window/main_form.h"

#include "assets/builtin_pictures.h"
#include "codes/glyph_font_files.h"
#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "platform/names.h"
#include "platform/numeric.h"
#include "platform/window_frame.h"
#include "registers/fichier_view.h"
#include "settings/language_form.h"
#include "settings/settings_file.h"
#include "sequences/decod_view.h"
#include "sequences/display_view.h"
#include "sequences/printer_view.h"
#include "window/about_view.h"
#include "common/path_functions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace {

// The window's outer size in twips.
constexpr int WindowWidth = 9375;
constexpr int WindowHeight = 5895;

} // namespace

MainForm::MainForm(const QString& programFolder, std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , programFolder_(programFolder)
    , dialogs_(dialogs ? std::move(dialogs) : std::make_unique<PlatformDialogs>(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kelvatron"));
    setWindowIcon(BuiltinPictures::programIcon());
    setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Each view is made with all it uses: the register menu and the dialogs
    // before the File view, the two charts' frames before the Decode view.
    createRegisterMenu();
    Display = new DisplayView(hidden_, client);
    Printer = new PrinterView(state_.codeTable, client);
    Fichier = new FichierView(state_, hidden_, RegisterMenu{*M7, *MCopie, *MColle},
                              [this](int line) { return phraseLine(line); }, *dialogs_, client);
    Decod = new DecodView(state_.codeTable, hidden_, Display->Picture4->picture(), Printer->Picture10->picture(), client);
    About = new AboutView(client);
    for (QWidget* frame : std::initializer_list<QWidget*>{Printer, Fichier, Decod, About})
        frame->hide();

    createMenus();
    connectClipboardButtons();
    connectAppearanceChoosers();
}

MainForm::~MainForm() = default;

void MainForm::createMenus()
{
    const char* captions[7] = {nullptr, "&Display", "&Printer", "&File", "Decode", "Langue", "&?"};
    for (int i = 1; i <= 6; ++i) {
        M[i] = menuBar()->addAction(QString::fromLatin1(captions[i]));
        M[i]->setObjectName(controls::elementName("M", i));
        connect(M[i], &QAction::triggered, this, [this, i] { ShowFrame(i); });
    }
}

void MainForm::createRegisterMenu()
{
    // Never in the menu bar: it only ever shows as a popup.
    M7 = new QMenu(QStringLiteral("M7"), this);
    M7->setObjectName(QStringLiteral("M7"));
    MCopie = M7->addAction(QStringLiteral("Copy"));
    MCopie->setObjectName(QStringLiteral("MCopie"));
    Mtrait = M7->addSeparator();
    Mtrait->setObjectName(QStringLiteral("Mtrait"));
    MColle = M7->addAction(QStringLiteral("Paste"));
    MColle->setObjectName(QStringLiteral("MColle"));
}

void MainForm::OP_init()
{
    ::OP_init(state_.codeTable);
}

void MainForm::StartUp()
{
    placeWindow();
    About->Label18->setCaption(QStringLiteral("Version 2019.10.10"));
    OP_init();
    Printer->PC100->setCaption(QString(QChar(13)));
    ReadSettings(programFolder_, state_);
    LoadPhrases();
    if (state_.DigitsOptionVisible) {
        Printer->nbchif->show();
        Display->nbchiff->show();
    }
    Fichier->listTI58CRanges();
    listGlyphFonts();
    // A glyph font's letter files, in alphabet order, and the slots they fill.
    for (const GlyphFontFiles::File& file : GlyphFontFiles::All) {
        if (file.letter != 0)
            state_.LetterSlots[file.letter] = file.slot;
    }
    ListSkins();
    if (Display->Combo2->listCount() == 0)
        Display->Combo2->hide();
    if (Decod->Combo4->listCount() == 0)
        Decod->Combo4->hide();
}

void MainForm::placeWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenWidth = screen != nullptr ? screen->geometry().width() * TwipsPerPixel : 0.0;
    const double left = (screenWidth - WindowWidth) / 2;
    // The place is that of the frame's top-left corner.
    const QPoint place(twipsToPixels(left), 0);
    move(place);
    framePlace_ = place;
    fitOuterSize();
    // Where the window manager tells its frame beforehand (it asks the window
    // whether it can be resized, so the size comes first), the window shows at
    // its outer size and place at once, with no second step once it is framed.
    if (const std::optional<QMargins> frame = frameBeforeShowing(this)) {
        expectedFrame_ = *frame;
        fitOuterSize();
    }
    // Once the native window exists, a window's place is that of its client area.
    if (testAttribute(Qt::WA_WState_Created))
        setGeometry(QRect(place + QPoint(expectedFrame_.left(), expectedFrame_.top()), size()));
}

void MainForm::fitOuterSize()
{
    // The sizes are the outer ones: the window's frame and title bar count in
    // them. The window manager puts its frame around the window once it shows,
    // so this runs again whenever the frame may have changed.
    const QMargins known = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QMargins frame = known.isNull() ? expectedFrame_ : known;
    const QSize outer(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    const QSize inner = outer - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (inner != minimumSize() || inner != maximumSize())
        setFixedSize(inner);
    // Once framed, the frame stands where start-up put it; later the user may move it.
    if (!known.isNull() && framePlace_) {
        const QPoint client = *framePlace_ + QPoint(known.left(), known.top());
        if (geometry().topLeft() != client)
            setGeometry(QRect(client, size()));
        framePlace_.reset();
    }
}

bool MainForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The window manager frames the window before it first exposes it.
        if (windowHandle() != nullptr)
            windowHandle()->installEventFilter(this);
        fitOuterSize();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        fitOuterSize();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        fitOuterSize();
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::listGlyphFonts()
{
    Display->Combo3->clearList();
    Decod->Combo5->clearList();
    const QString fonts = findEntryIgnoringCase(programFolder_, QStringLiteral("Fonts"));
    // A missing or unreadable Fonts folder ends the listing quietly.
    const auto folders = listSubfolders(fonts);
    if (folders) {
        for (const QString& folder : *folders) {
            const QString name = FileNameOf(folder);
            Display->Combo3->addListItem(name);
            Decod->Combo5->addListItem(name);
        }
    }
    if (Display->Combo3->listCount() == 0)
        Display->Combo3->hide();
    if (Decod->Combo5->listCount() == 0)
        Decod->Combo5->hide();
}

void MainForm::ShowFrame(int Index)
{
    // The chosen frame shows first, then the others hide, in this order.
    QWidget* const orders[7][5] = {
        {},
        {Display, Fichier, Printer, Decod, About},
        {Printer, Display, Fichier, Decod, About},
        {Fichier, Display, Printer, Decod, About},
        {Decod, Display, Fichier, Printer, About},
        {},
        {About, Display, Fichier, Printer, Decod},
    };
    if (Index == 5) {
        // However the window closed, the phrases are read again.
        showLanguageForm();
        LoadPhrases();
        return;
    }
    if (Index < 1 || Index > 6)
        return;
    QWidget* shown = orders[Index][0];
    const bool focusInShownView = focusWidget() != nullptr && shown->isAncestorOf(focusWidget());
    shown->show();
    for (int i = 1; i < 5; ++i)
        orders[Index][i]->hide();
    if (!focusInShownView)
        focusFirstControl(shown);
}

void MainForm::focusFirstControl(QWidget* view)
{
    // Keys go to the view the user sees, never to a control of a hidden one:
    // to its first control in tab order or, when it has none (About), to the
    // frame itself.
    for (QWidget* w = view->nextInFocusChain(); w != view && w != nullptr; w = w->nextInFocusChain()) {
        if (view->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    view->setFocus(Qt::OtherFocusReason);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    int Cancel = 0;
    ShutDown(Cancel);
    if (Cancel != 0) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void MainForm::ShutDown(int& Cancel)
{
    Cancel = 0;
    WriteSettings(programFolder_, state_);
}
