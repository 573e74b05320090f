// The library's server frame and its controls arrive here.
namespace cvocxctrls {
int libraryRevision() { return 1; }
}
