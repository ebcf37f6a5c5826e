#pragma once
// Every command code of the program, named once: the codes that menu entries,
// palette buttons and the tool bar carry, that the dispatchers act on, and the
// enable groups that the state maps switch.
//
// A code is unique only within the menu, bar or palette that carries it: the
// File menu and the View menu both use 2 to 4, so the number alone does not
// say which command is meant; the name does. The first code of each block
// above 0x1000 (and 0 and 1) stands for a group of commands that is enabled
// or disabled together. The values are written into menus as dynamic
// properties and compared by the receivers, so they never change.

namespace ActionCode {

// ---- enable groups -----------------------------------------------------------
constexpr int ViewGroup = 0;         // Label Rotate, Zoom In, Zoom Out, Fit
constexpr int NewOpenGroup = 1;      // New and Open (with Exit, Share and Help of the File menu)
constexpr int EditGroup = 0x1001;    // Cut, Copy, Delete
constexpr int InsertGroup = 0x2001;  // the element types to insert
constexpr int ArrangeGroup = 0x3001; // lock, align, rotate, layer
constexpr int RecordGroup = 0x4001;  // Refresh, Previous, Next, First, Last

// ---- File menu (title bar, left part) ----------------------------------------
constexpr int New = 2;
constexpr int Open = 3;
constexpr int Save = 4;            // also the enable code of Save, i.e. "modified"
constexpr int SaveAs = 5;          // also the enable code of the Save As sub-menu
constexpr int SaveAsJpg = 7;
constexpr int SaveAsPng = 8;
constexpr int SaveAsPdf = 9;
constexpr int ShareQq = 11;
constexpr int ShareWeChat = 12;
constexpr int RecentFiles = 13;    // enable code of the Recent Open sub-menu
constexpr int Print = 14;
constexpr int LabelSetup = 15;
constexpr int Option = 16;
constexpr int HelpTopics = 17;     // File menu and Help menu alike
constexpr int HelpFeedback = 18;
constexpr int VersionUpdate = 19;
constexpr int About = 20;
constexpr int Exit = 21;

// ---- View menu (title bar, extension menu) -----------------------------------
constexpr int ZoomIn = 1;
constexpr int ZoomOut = 2;
constexpr int ZoomFit = 3;
constexpr int LabelRotate = 4;

// ---- text format (Tool ▸ Font Style) -----------------------------------------
constexpr int Bold = 22;
constexpr int Italic = 23;
constexpr int Underline = 24;
constexpr int Strikeout = 25;

// ---- alignment and spacing (Arrange ▸ Align, palette Align) ------------------
constexpr int AlignLeft = 26;
constexpr int AlignRight = 27;
constexpr int AlignTop = 28;
constexpr int AlignBottom = 29;
constexpr int AlignVerticalCenter = 30;   // "Vertical Align"
constexpr int AlignHorizontalCenter = 31; // "Horizontal Align"
constexpr int DistributeVertically = 32;  // "Vertical Equal"
constexpr int DistributeHorizontally = 33; // "Horizontal Equal"

// ---- rotation (Arrange ▸ Rotate, palette Rotate) -----------------------------
constexpr int RotateRight = 34; // +90 degrees
constexpr int Rotate180 = 35;
constexpr int RotateLeft = 36;  // +270 degrees

// ---- layer order (Arrange ▸ Layer, palette Layer) ----------------------------
constexpr int MoveUp = 37;       // "Move To Front": one step up
constexpr int MoveDown = 38;     // "Move To Next": one step down
constexpr int MoveToTop = 39;
constexpr int MoveToBottom = 40;

// ---- palette drop-down variants ----------------------------------------------
constexpr int InsertCode39 = 41;
constexpr int InsertEan13 = 42;
constexpr int ChooseSymbology = 43; // "More": the symbology chooser
constexpr int InsertPdf417 = 44;
constexpr int InsertHanXin = 45;
constexpr int InsertDataMatrix = 46;
constexpr int InsertEllipse = 47;
constexpr int InsertTriangle = 48;
constexpr int InsertForm = 49;      // decorated but not dispatched

// ---- edit commands -----------------------------------------------------------
constexpr int Undo = 0x1002;
constexpr int Redo = 0x1003;
constexpr int Cut = 0x1004;
constexpr int Delete = 0x1005;
constexpr int Copy = 0x1006;
constexpr int Paste = 0x1007;
constexpr int SelectAll = 0x1008;

// ---- insertion and reverse ---------------------------------------------------
constexpr int InsertRichText = 0x2002;
constexpr int InsertText = 0x2003;
constexpr int InsertBarcode = 0x2004;  // Code 128
constexpr int InsertQrCode = 0x2005;   // QR Code
constexpr int InsertImage = 0x2006;
constexpr int InsertLine = 0x2007;
constexpr int InsertRect = 0x2008;
constexpr int InsertFontIcon = 0x2009;
constexpr int Reverse = 0x200a;        // white on black text

// ---- arrange commands and sub-menus ------------------------------------------
constexpr int Group = 0x3002;
constexpr int Lock = 0x3003;
constexpr int AlignMenu = 0x3004;
constexpr int RotateMenu = 0x3005;
constexpr int LayerMenu = 0x3006;

// ---- data commands -----------------------------------------------------------
constexpr int Database = 0x4002;       // the data import dialog
constexpr int RefreshData = 0x4004;
constexpr int PreviousRecord = 0x4005;
constexpr int NextRecord = 0x4006;
constexpr int FirstRecord = 0x4007;
constexpr int LastRecord = 0x4008;
constexpr int DeleteData = 0x4009;

} // namespace ActionCode
