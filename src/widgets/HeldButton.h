#pragma once

class QAbstractButton;

namespace tendrilo {

// A button enabled by two parties: its own tab, once it has something to act on, and the
// window, which holds it back while another part of the program is busy with what it acts on.
// It is enabled only when both let it.
class HeldButton {
public:
    HeldButton() = default;
    // Ready as `button` is now, not held.
    explicit HeldButton(QAbstractButton* button);

    void setReady(bool ready);
    void hold(bool held);

private:
    void update();

    QAbstractButton* m_button = nullptr;
    bool m_ready = false;
    bool m_held = false;
};

} // namespace tendrilo
