// RegisterTaskPagesComponents: the component classes of the task pages (battle pass, coffee,
// sign-in), so templates and scenes can name them.
#pragma once

void RegisterTaskPagesComponents();
