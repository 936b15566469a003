#pragma once

// What reading and writing the settings need of the window's controls. The window's widgets
// implement these and hold the only copy of each state.

class IControl {
public:
    virtual bool Enabled() const = 0;
    // Greys the control out or restores it; runs no handler.
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~IControl() = default;
};

class ICheckBox : public IControl {
public:
    virtual bool Checked() const = 0;
    // A new state runs the box's click handler before returning; the same state runs nothing.
    virtual void SetChecked(bool checked) = 0;

protected:
    ~ICheckBox() = default;
};

class ITrackBar : public IControl {
public:
    virtual int Min() const = 0;
    virtual int Max() const = 0;
    virtual int Position() const = 0;
    // Clamps to Min..Max; a position other than the current one runs the change handler before returning.
    virtual void SetPosition(int position) = 0;

protected:
    ~ITrackBar() = default;
};
