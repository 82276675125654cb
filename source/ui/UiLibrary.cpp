// Anchors the UI library until its first classes arrive.
namespace kdvexlor_ui_anchor { int unused = 0; }
